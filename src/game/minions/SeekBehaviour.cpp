/*
 * Computes the velocity that brings an agent to a car on the ground plane, easing off near it.
 * SeekToward holds the formula and is shared with CohesionBehaviour, which passes a swarm centre
 * instead of a car.
 */
#include "game/minions/SeekBehaviour.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene/Transform.h"
#include "game/combat/Entity.h"
#include "game/minions/Agent.h"

namespace gb::minions {

void SeekBehaviour::ReadSetting(const BoidsSetting& setting) {
    Weight = setting.seekWeight;
    seekRadiusSqr_ = setting.seekRadius * setting.seekRadius;
}

void SeekBehaviour::SetTarget(const damagers::IDamagerOwner* target) {
    target_.Reset(target);
    hasTarget_ = true;
}

glm::vec2 SeekBehaviour::SeekToward(const Agent& agent, glm::vec2 target) const {
    const glm::vec2 d = target - agent.Position();
    const float distanceSqr = glm::dot(d, d);
    // Already on the spot: the direction below would divide by zero.
    if (distanceSqr == 0) return glm::vec2(0);
    // With a radius of 2, distance 1 gives a quarter of the limit and distance 2 or more gives all
    // of it; radius 0 means full speed right up to the target.
    const float arrival = seekRadiusSqr_ > 0 ? std::clamp(distanceSqr / seekRadiusSqr_, 0.0f, 1.0f) : 1.0f;
    return arrival * agent.Setting().velocityLimit * (d / std::sqrt(distanceSqr));
}

std::optional<glm::vec2> SeekBehaviour::GetDesiredVelocity(const Agent& agent) {
    const damagers::IDamagerOwner* target = target_.get();
    // A target whose car has gone leaves nothing to seek.
    if (!hasTarget_ || !target) return std::nullopt;
    const glm::vec3 p = target->Entity().transform().position();
    return SeekToward(agent, {p.x, p.z});
}

}  // namespace gb::minions
