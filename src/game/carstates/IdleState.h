#pragma once
#include "game/carstates/CharacterState.h"

namespace gb::carstates {

// The car wants to go nowhere: its steering input is cleared.
class IdleState : public CharacterState {
public:
    void Enter() override;
    void Exit() override {}
};

}  // namespace gb::carstates
