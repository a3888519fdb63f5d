/*
 * Steers a bullet by nudging its heading a little each step, and scales it up from nothing at
 * launch. Move takes the wanted heading from DesiredDirection when homing, turns the current one
 * toward it by a bounded amount, then faces and advances along the result. Cars are looked up
 * afresh on each homing step, so no target is remembered.
 */
#include "game/damagers/HomingBullet.h"

#include <limits>

#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Entity.h"
#include "game/tools/VectorExtensions.h"

namespace gb::damagers {

namespace {

// Moves `current` toward `target` by at most `maxDelta`.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    glm::vec3 delta = target - current;
    float distance = glm::length(delta);
    // Returning the target itself avoids overshooting it; the zero test also prevents 0 / 0 below
    // should maxDelta be negative.
    if (distance <= maxDelta || distance == 0) return target;
    return current + delta / distance * maxDelta;
}

}  // namespace

void HomingBullet::Inject(engine::di::Injector& in) {
    Bullet::Inject(in);
    in.Lazy(characterViewsProvider_);
}

void HomingBullet::Fly(const glm::vec3& direction) {
    Bullet::Fly(direction);
    SetTrailVisible(true);
    // A growth still running from an earlier flight would write the scale alongside the new one.
    growth_.Kill();
    growth_ = engine::tween::Tweens::Scale(transform(), glm::vec3(1), animationTime).From(glm::vec3(0)).SetEase(ease);
}

void HomingBullet::Stop() {
    if (!IsFlying()) return;
    Bullet::Stop();
    growth_.Kill();
}

void HomingBullet::Move(float step) {
    const glm::vec3 forward = transform().forward();
    const glm::vec3 desired = isHoming ? DesiredDirection() : forward;
    // With stirringForce 1 and a step of 0.02, the tip of the unit heading moves at most 0.02, a
    // turn of about 1.1 degrees.
    glm::vec3 heading = MoveTowards(forward, desired, stirringForce * step);
    // Turning straight round passes through zero; the wanted heading is the way on then.
    heading = glm::dot(heading, heading) > 1e-12f ? glm::normalize(heading) : desired;
    const glm::vec3 position = transform().position();
    transform().LookAt(position + heading);
    transform().SetPosition(position + heading * (speed * step));
}

glm::vec3 HomingBullet::DesiredDirection() {
    const glm::vec3 position = transform().position();
    const IDamagerOwner* own = owner();
    const IDamagerOwner* nearest = nullptr;
    glm::vec3 nearestPosition{0};
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const IDamagerOwner* car : characterViewsProvider_.Value().AliveTargets()) {
        if (car == own) continue;
        const glm::vec3 carPosition = car->Entity().transform().position();
        float distance = glm::distance(carPosition, position);
        // On equal distances the car listed earlier is kept.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = car;
            nearestPosition = carPosition;
        }
    }
    if (nearest) {
        // The nearest car is chosen by full distance, but reach is measured on the ground: with
        // radius 3, one that is 2 away and 4 higher still counts. When the nearest is out of
        // reach, no other car is tried.
        glm::vec3 toward = tools::VectorExtensions::WithZeroHeight(nearestPosition - position);
        float groundDistance = glm::length(toward);
        // A car straight above or below gives length 0, which has no direction, so the bullet
        // keeps its heading.
        if (groundDistance < radius && groundDistance > 0) return toward / groundDistance;
    }
    return transform().forward();
}

}  // namespace gb::damagers
