/*
 * Casts a ray from the locator and returns the colliders it crossed as a view of a member buffer.
 */
#include "game/attacks/RayColliderLocator.h"

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace gb::attacks {

std::span<engine::physics::Collider* const> RayColliderLocator::GetColliders() {
    int count = engine::physics::PhysicsWorld::Of(engine::app::Engine::Of(gameObject()))
                    .RaycastAll(transform().position(), transform().forward(), rayDistance, hits_, mask);
    // The ray yields hit records while the caller walks collider pointers, so the pointers are
    // copied out in the same order.
    for (int i = 0; i < count; ++i) found_[static_cast<std::size_t>(i)] = hits_[static_cast<std::size_t>(i)].collider;
    return {found_.data(), static_cast<std::size_t>(count)};
}

}  // namespace gb::attacks
