#pragma once
#include "game/carstates/CharacterRule.h"

namespace gb::carstates {

// Valid once the car's entity is dead.
class DeathRule : public CharacterRule {
public:
    bool IsValid() const override;
};

}  // namespace gb::carstates
