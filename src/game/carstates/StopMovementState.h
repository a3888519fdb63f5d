#pragma once
#include "game/carstates/DamageState.h"

namespace gb::carstates {

// Stunned: the car loses its own drive (pushes it receives still move it) and its weapon is
// locked, for StopDuration seconds (the machine's wait rule ends the state). Leaving the state
// always gives both back, unless the car has been taken out of the battle meanwhile.
class StopMovementState : public DamageState {
public:
    virtual float StopDuration() const = 0;

    void Enter() override;
    void Exit() override;
};

}  // namespace gb::carstates
