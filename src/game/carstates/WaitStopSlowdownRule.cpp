/*
 * Matches one state object by address; an unset reference equals no state, so it starts no wait.
 */
#include "game/carstates/WaitStopSlowdownRule.h"

#include "game/carstates/SlowdownDamageState.h"

namespace gb::carstates {

std::optional<float> WaitStopSlowdownRule::WaitFor(const statemachine::State& state) const {
    auto* slowdown = slowdownDamageState.get();
    if (slowdown != &state) return std::nullopt;
    return slowdown->SlowdownDuration();
}

}  // namespace gb::carstates
