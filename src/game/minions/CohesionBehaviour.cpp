/*
 * Averages the positions near an agent and lets the seek behaviour turn that centre into an
 * arriving velocity.
 */
#include "game/minions/CohesionBehaviour.h"

#include <cmath>

#include "game/minions/Agent.h"
#include "game/minions/NeighbourGrid.h"

namespace gb::minions {

void CohesionBehaviour::ReadSetting(const BoidsSetting& setting) {
    Weight = setting.cohesionWeight;
    cohesionRadiusSqr_ = setting.cohesionRadius * setting.cohesionRadius;
}

std::optional<glm::vec2> CohesionBehaviour::GetDesiredVelocity(const Agent& agent) {
    const SeekBehaviour* arrival = seek.get();
    const NeighbourGrid* swarm = TargetsPositions();
    if (!arrival || !swarm) return std::nullopt;
    const glm::vec2 p = agent.Position();
    glm::vec2 sum(0);
    int count = 0;
    swarm->ForEachNear(p, std::sqrt(cohesionRadiusSqr_), [&](glm::vec2 q, float distanceSqr) {
        // The grid also returns members just outside the circle; with a radius of 2, one at
        // squared distance 5 is dropped here.
        if (distanceSqr > cohesionRadiusSqr_) return;
        sum += q;
        ++count;
    });
    // With nobody in range there is no desired velocity, and no division by zero.
    if (count == 0) return std::nullopt;
    return arrival->SeekToward(agent, sum / static_cast<float>(count));
}

}  // namespace gb::minions
