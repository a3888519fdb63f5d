#pragma once
#include "game/carstates/DamageState.h"

namespace gb::carstates {

// Slowed: the top speed in force is multiplied by slowdownCoef on entry and put back to the
// base top speed on exit, so slowdowns never stack.
class SlowdownDamageState : public DamageState {
public:
    float slowdownCoef = 0.8f;
    float slowdownDuration = 2;  // seconds

    template <class V>
    static void Reflect(V& v) {
        State::Reflect(v);
        v("slowdownCoef", &SlowdownDamageState::slowdownCoef);
        v("SlowdownDuration", &SlowdownDamageState::slowdownDuration);
    }

    float SlowdownDuration() const { return slowdownDuration; }

    void Enter() override;
    void Exit() override;
};

}  // namespace gb::carstates
