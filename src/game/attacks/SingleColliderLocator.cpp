/*
 * Visits the receivers on one collider's body; with no collider, or one without a body, the
 * visitor is not called.
 */
#include "game/attacks/SingleColliderLocator.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace gb::attacks {

void SingleColliderLocator::Locate(LocationVisitor visit) {
    engine::physics::Collider* collider = GetCollider();
    if (!collider) return;
    if (engine::physics::Rigidbody* body = collider->attachedRigidbody()) VisitReceiversOf(*body, visit);
}

}  // namespace gb::attacks
