#include "game/minions/CohesionBehaviour.h"

#include <glm/geometric.hpp>

#include "game/minions/Agent.h"

namespace gb::minions {

void CohesionBehaviour::ReadSetting(const BoidsSetting& setting) {
    Weight = setting.cohesionWeight;
    cohesionRadiusSqr_ = setting.cohesionRadius * setting.cohesionRadius;
}

std::optional<glm::vec2> CohesionBehaviour::GetDesiredVelocity(const Agent& agent) {
    const SeekBehaviour* arrival = seek.get();
    if (!arrival) return std::nullopt;
    const glm::vec2 p = agent.Position();
    glm::vec2 sum(0);
    int count = 0;
    for (const glm::vec2& q : TargetsPositions()) {
        const glm::vec2 d = q - p;
        if (glm::dot(d, d) > cohesionRadiusSqr_) continue;
        sum += q;
        ++count;
    }
    if (count == 0) return std::nullopt;
    return arrival->SeekToward(agent, sum / static_cast<float>(count));
}

}  // namespace gb::minions
