/*
 * Queries the physics world into a member buffer and returns a view of the filled part, which the
 * next query overwrites.
 */
#include "game/attacks/CapsuleLocator.h"

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace gb::attacks {

std::span<engine::physics::Collider* const> CapsuleLocator::GetColliders() {
    const glm::vec3 center = transform().position();
    // The offset ignores the locator's rotation, so a tilted locator still gets an upright
    // capsule.
    const glm::vec3 half(0, heightHalf, 0);
    int count = engine::physics::PhysicsWorld::Of(engine::app::Engine::Of(gameObject()))
                    .OverlapCapsule(center - half, center + half, radius, found_, mask);
    return {found_.data(), static_cast<std::size_t>(count)};
}

}  // namespace gb::attacks
