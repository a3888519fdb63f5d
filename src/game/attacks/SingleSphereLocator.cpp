/*
 * Runs a sphere overlap with a one-slot buffer, so the collider returned is the first one
 * reported, not necessarily the nearest; none gives null.
 */
#include "game/attacks/SingleSphereLocator.h"

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace gb::attacks {

engine::physics::Collider* SingleSphereLocator::GetCollider() {
    int count = engine::physics::PhysicsWorld::Of(engine::app::Engine::Of(gameObject()))
                    .OverlapSphere(transform().position(), radius, found_, mask);
    return count > 0 ? found_[0] : nullptr;
}

}  // namespace gb::attacks
