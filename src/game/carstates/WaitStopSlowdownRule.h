/*
 * Ties the shared wait logic to a single slowdown state, whose duration is read at the moment it
 * is entered.
 */
#pragma once
#include "game/carstates/SlowdownDamageState.h"
#include "game/carstates/WaitRule.h"

namespace gb::carstates {

// Ends the slowdown effect after its SlowdownDuration.
class WaitStopSlowdownRule : public WaitRule {
public:
    // While unset, the countdown is not started and the rule stays invalid.
    engine::scene::Ref<SlowdownDamageState> slowdownDamageState;

    template <class V>
    static void Reflect(V& v) {
        v("slowdownDamageState", &WaitStopSlowdownRule::slowdownDamageState);
    }

protected:
    std::optional<float> WaitFor(const statemachine::State& state) const override;
};

}  // namespace gb::carstates
