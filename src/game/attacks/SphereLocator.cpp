/*
 * Runs a sphere overlap into a member buffer and returns a view of the part that was filled, which
 * is empty when nothing overlaps.
 */
#include "game/attacks/SphereLocator.h"

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace gb::attacks {

std::span<engine::physics::Collider* const> SphereLocator::GetColliders() {
    int count = engine::physics::PhysicsWorld::Of(engine::app::Engine::Of(gameObject()))
                    .OverlapSphere(transform().position(), radius, found_, mask);
    return {found_.data(), static_cast<std::size_t>(count)};
}

}  // namespace gb::attacks
