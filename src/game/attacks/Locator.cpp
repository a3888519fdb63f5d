/*
 * Describes a body as seen from the locator, then passes that description to the visitor once for
 * each receiver on the body's object.
 */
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
    // Directly above or below the body the distance is zero, and dividing by it would give NaN.
    result.direction = distance > 0 ? toward / distance : glm::vec3(0);
    result.rbVelocity = body.velocity();
    // Found once per body and kept: locators ask for the same cars every step.
    body.gameObject().ForEachCachedComponent<combat::IHittable>([&](combat::IHittable& hittable) {
        // One result is reused for all receivers, so a visitor must copy what it wants to keep.
        result.hittable = &hittable;
        visit(result);
    });
}

}  // namespace gb::attacks
