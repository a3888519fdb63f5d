#pragma once
#include "game/carstates/CharacterRule.h"

namespace gb::carstates {

// Valid while the car's weapon may attack: it is not locked and its cooldown is over.
class CanAttack : public CharacterRule {
public:
    bool IsValid() const override;
};

}  // namespace gb::carstates
