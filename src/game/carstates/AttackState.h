#pragma once
#include "game/carstates/CharacterState.h"

namespace gb::carstates {

// The car attacks with its weapon.
class AttackState : public CharacterState {
public:
    void Enter() override;
    void Exit() override {}
};

}  // namespace gb::carstates
