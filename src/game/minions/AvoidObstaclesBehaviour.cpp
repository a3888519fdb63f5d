/*
 * Finds colliders around the agent, casts a ray toward each and averages the surface normals hit
 * into a wanted velocity. Weight is applied by the agent, not here.
 */
#include "game/minions/AvoidObstaclesBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/app/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/minions/Agent.h"

namespace gb::minions {

void AvoidObstaclesBehaviour::ReadSetting(const BoidsSetting& setting) {
    Weight = setting.avoidObstaclesWeight;
    avoidDistanceToEdge_ = setting.avoidObstaclesDistance;
}

std::optional<glm::vec2> AvoidObstaclesBehaviour::GetDesiredVelocity(const Agent& agent) {
    if (avoidDistanceToEdge_ <= 0) return std::nullopt;
    auto& physics = engine::physics::PhysicsWorld::Of(engine::app::Engine::Of(agent.gameObject()));
    const glm::vec3 origin = agent.transform().position();
    // found_ has room for three colliders, so further ones play no part in this step.
    const int count = physics.OverlapSphere(origin, avoidDistanceToEdge_, found_, avoidLayer);
    if (count == 0) return std::nullopt;
    glm::vec3 sum(0);
    for (int i = 0; i < count; ++i) {
        glm::vec3 toward = found_[static_cast<std::size_t>(i)]->transform().position() - origin;
        toward.y = 0;  // at the agent's height
        const float distance = glm::length(toward);
        // A zero offset gives the ray no direction.
        if (distance == 0) continue;
        engine::physics::RaycastHit hit;
        // With radius 4, distance 1 and velocityLimit 20 the push is 0.75 * 20 = 15 along the
        // normal.
        if (physics.Raycast(origin, toward, 1.1f * distance, hit, engine::physics::Layers::kAllLayers))
            sum += (1 - distance / avoidDistanceToEdge_) * agent.Setting().velocityLimit * hit.normal;
    }
    // Divides by every collider found, including those skipped or missed by the ray.
    return glm::vec2(sum.x, sum.z) / static_cast<float>(count);
}

}  // namespace gb::minions
