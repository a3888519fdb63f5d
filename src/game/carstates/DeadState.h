#pragma once
#include "game/carstates/CharacterState.h"

namespace gb::carstates {

// The car is out of the battle.
class DeadState : public CharacterState {
public:
    void Enter() override;
    void Exit() override {}
};

}  // namespace gb::carstates
