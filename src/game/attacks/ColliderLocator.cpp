/*
 * Goes from colliders to bodies to receivers, visiting as it loops; a collider without a rigid
 * body is skipped.
 */
#include "game/attacks/ColliderLocator.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace gb::attacks {

void ColliderLocator::Locate(LocationVisitor visit) {
    for (engine::physics::Collider* collider : GetColliders()) {
        if (engine::physics::Rigidbody* body = collider->attachedRigidbody()) VisitReceiversOf(*body, visit);
    }
}

}  // namespace gb::attacks
