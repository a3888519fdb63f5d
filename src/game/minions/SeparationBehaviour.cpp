#include "game/minions/SeparationBehaviour.h"

#include <cmath>

#include "engine/tween/Eases.h"
#include "game/minions/Agent.h"
#include "game/minions/NeighbourGrid.h"

namespace gb::minions {

void SeparationBehaviour::ReadSetting(const BoidsSetting& setting) {
    Weight = setting.separationWeight;
    separationDistanceSqr_ = setting.separationDistance * setting.separationDistance;
    ease_ = setting.separationEase;
}

std::optional<glm::vec2> SeparationBehaviour::GetDesiredVelocity(const Agent& agent) {
    const NeighbourGrid* swarm = TargetsPositions();
    if (!swarm) return std::nullopt;
    const glm::vec2 p = agent.Position();
    glm::vec2 sum(0);
    int count = 0;
    swarm->ForEachNear(p, std::sqrt(separationDistanceSqr_), [&](glm::vec2 q, float distanceSqr) {
        if (distanceSqr >= separationDistanceSqr_) return;
        ++count;
        if (distanceSqr == 0) return;  // the agent itself, or one standing on it: no way to go
        // The curve rises from 0 to 1; read by nearness, the closest neighbours push hardest.
        const float nearness = 1 - distanceSqr / separationDistanceSqr_;
        const float strength = ease_ ? engine::tween::Eases::Evaluate(*ease_, nearness) : 0;
        sum += strength * ((p - q) / std::sqrt(distanceSqr));
    });
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count) * agent.Setting().velocityLimit;
}

}  // namespace gb::minions
