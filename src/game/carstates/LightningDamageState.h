#pragma once
#include "game/carstates/StopMovementState.h"

namespace gb::carstates {

// A lightning shock: a stop-movement effect for freezeTime seconds, with sparks and a
// shaking car.
class LightningDamageState : public StopMovementState {
public:
    float freezeTime = 1;  // seconds

    template <class V>
    static void Reflect(V& v) {
        State::Reflect(v);
        v("freezeTime", &LightningDamageState::freezeTime);
    }

    float StopDuration() const override { return freezeTime; }

    void Enter() override;
    void Exit() override;
};

}  // namespace gb::carstates
