#include "game/minions/SeparationBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/tween/Eases.h"
#include "game/minions/Agent.h"

namespace gb::minions {

void SeparationBehaviour::ReadSetting(const BoidsSetting& setting) {
    Weight = setting.separationWeight;
    separationDistanceSqr_ = setting.separationDistance * setting.separationDistance;
    ease_ = setting.separationEase;
}

std::optional<glm::vec2> SeparationBehaviour::GetDesiredVelocity(const Agent& agent) {
    const glm::vec2 p = agent.Position();
    glm::vec2 sum(0);
    int count = 0;
    for (const glm::vec2& q : TargetsPositions()) {
        const glm::vec2 away = p - q;
        const float distanceSqr = glm::dot(away, away);
        if (distanceSqr >= separationDistanceSqr_) continue;
        ++count;
        if (distanceSqr == 0) continue;  // the agent itself, or one standing on it: no way to go
        const float strength = ease_ ? engine::tween::Eases::Evaluate(*ease_, distanceSqr / separationDistanceSqr_) : 0;
        sum += strength * (away / std::sqrt(distanceSqr));
    }
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count) * agent.Setting().velocityLimit;
}

}  // namespace gb::minions
