#include "game/damagers/BatBullet.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/path/PathCreator.h"

namespace gb::damagers {

void BatBullet::Fly(engine::path::PathCreator& path) {
    path.path();  // an invalid path is reported to the launcher before the bat leaves
    SetTrailVisible(true);
    pathCreator_.Reset(&path);
    distanceTravelled_ = 0;
    StartFlight();
}

void BatBullet::FlightStep(float step) {
    const engine::path::PathCreator* path = pathCreator_.get();
    if (!path) {
        Disappear();
        return;
    }
    attacker->ChangeVelocity(transform().forward() * speed);
    const float advance = speed * step;
    if (path->length() < distanceTravelled_ + advance) {
        Disappear();
        return;
    }
    if (HasAttacked()) {
        Stop();
        return;
    }
    distanceTravelled_ += advance;
    transform().SetPosition(path->GetPointAtDistance(distanceTravelled_));
    // The path's up axis lies in the ground plane; a quarter roll stands the bat upright.
    const glm::quat roll = glm::angleAxis(glm::radians(-90.f), glm::vec3(0, 0, 1));
    transform().SetRotation(path->GetRotationAtDistance(distanceTravelled_) * roll);
    if (auto* spinning = rotationPoint.get()) {
        auto& spin = spinning->transform();
        spin.SetLocalRotation(spin.localRotation() *
                              glm::angleAxis(glm::radians(rotationSpeed * step), glm::vec3(0, 1, 0)));
    }
}

}  // namespace gb::damagers
