#pragma once
#include "game/carstates/CharacterState.h"

namespace gb::carstates {

// The car drives: the drive animation plays.
class MoveState : public CharacterState {
public:
    void Enter() override;
    void Exit() override {}
};

}  // namespace gb::carstates
