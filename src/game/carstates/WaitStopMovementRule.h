/*
 * Lets one rule serve several stop-movement states, each supplying its own wait through
 * StopDuration.
 */
#pragma once
#include <vector>

#include "game/carstates/StopMovementState.h"
#include "game/carstates/WaitRule.h"

namespace gb::carstates {

// Ends a stop-movement effect after that state's StopDuration.
class WaitStopMovementRule : public WaitRule {
public:
    // Set by templates; entering a state that is not listed starts no wait.
    std::vector<engine::scene::Ref<StopMovementState>> stopMovementStates;

    template <class V>
    static void Reflect(V& v) {
        v("stopMovementStates", &WaitStopMovementRule::stopMovementStates);
    }

protected:
    std::optional<float> WaitFor(const statemachine::State& state) const override;
};

}  // namespace gb::carstates
