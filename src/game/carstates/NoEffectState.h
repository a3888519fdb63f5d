#pragma once
#include "game/carstates/CharacterState.h"

namespace gb::carstates {

// The car is under no effect.
class NoEffectState : public CharacterState {
public:
    void Enter() override {}
    void Exit() override {}
};

}  // namespace gb::carstates
