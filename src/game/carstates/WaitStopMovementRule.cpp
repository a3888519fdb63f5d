/*
 * Matches the entered state by address, not by type, so only the listed state objects start a
 * wait, each with its own duration.
 */
#include "game/carstates/WaitStopMovementRule.h"

#include "game/carstates/StopMovementState.h"

namespace gb::carstates {

std::optional<float> WaitStopMovementRule::WaitFor(const statemachine::State& state) const {
    for (const auto& each : stopMovementStates)
        if (each.get() == &state) return each->StopDuration();
    return std::nullopt;
}

}  // namespace gb::carstates
