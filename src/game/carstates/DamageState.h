#pragma once
#include "game/carstates/CharacterState.h"

namespace gb::carstates {

// An effect of the car's last hit. Entering it consumes the hit's kind (the car's AffectedBy
// goes back to none), so one hit triggers one effect.
class DamageState : public CharacterState {
public:
    void Enter() override;
    void Exit() override {}
};

}  // namespace gb::carstates
