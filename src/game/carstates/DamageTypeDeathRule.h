#pragma once
#include "game/carstates/DamageTypeRule.h"

namespace gb::carstates {

// Valid when the car was killed by a hit of damageType.
class DamageTypeDeathRule : public DamageTypeRule {
public:
    bool IsValid() const override;
};

}  // namespace gb::carstates
