#include "game/attacks/Locator.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/combat/IHittable.h"
#include "game/tools/VectorExtensions.h"

namespace gb::attacks {

void Locator::VisitReceiversOf(engine::physics::Rigidbody& body, const LocationVisitor& visit) const {
    LocationResult result;
    result.point = transform().position();
    const glm::vec3 toward = tools::VectorExtensions::WithZeroHeight(body.position() - result.point);
    const float distance = glm::length(toward);
    result.direction = distance > 0 ? toward / distance : glm::vec3(0);
    result.rbVelocity = body.velocity();
    // By index: a receiver's handlers may add components while it is being visited.
    const auto& components = body.gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        engine::scene::Component* component = components[i].get();
        if (component->IsDestroyed()) continue;
        if (auto* hittable = dynamic_cast<combat::IHittable*>(component)) {
            result.hittable = hittable;
            visit(result);
        }
    }
}

}  // namespace gb::attacks
