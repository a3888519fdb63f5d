/*
 * Keeps a wander point for a number of calls, then renews it, and leaves the steering toward it to
 * the linked SeekBehaviour.
 */
#include "game/minions/WanderBehaviour.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/minions/Agent.h"

namespace gb::minions {

void WanderBehaviour::ReadSetting(const BoidsSetting& setting) {
    Weight = setting.wanderWeight;
    repeatFrame_ = setting.repeatFrame;
    randomAngle_ = setting.randomAngle;
    aheadDistance_ = setting.aheadDistance;
}

std::optional<glm::vec2> WanderBehaviour::GetDesiredVelocity(const Agent& agent) {
    const SeekBehaviour* arrival = seek.get();
    if (!arrival) return std::nullopt;
    // With repeatFrame_ 10 the first call picks a point and the next ten reuse it. A negative
    // value counts as 0, which picks on each call and keeps the divisor above zero.
    if (count_ % (std::max(repeatFrame_, 0) + 1) == 0) {
        // A Value of 0.75 with randomAngle_ 45 gives 45 * 0.5 = 22.5 degrees.
        const float angle = glm::radians(randomAngle_ * (2 * engine::core::Random::Value() - 1));
        const glm::vec2 f = agent.Forward();
        // A positive yaw turns +Z toward +X.
        const glm::vec2 u(f.x * std::cos(angle) + f.y * std::sin(angle),
                          -f.x * std::sin(angle) + f.y * std::cos(angle));
        wanderPosition_ = agent.Position() +
                          engine::core::Clock::kFixedDeltaTime * agent.Setting().velocityLimit * aheadDistance_ * u;
        count_ = 0;
    }
    ++count_;
    return arrival->SeekToward(agent, wanderPosition_);
}

}  // namespace gb::minions
