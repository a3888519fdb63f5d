#pragma once
#include "game/carstates/CharacterRule.h"
#include "game/combat/DamageType.h"

namespace gb::carstates {

// Valid while the car's last hit was exactly of damageType (equality, not a shared bit).
class DamageTypeRule : public CharacterRule {
public:
    combat::DamageType damageType = combat::DamageType::None;

    template <class V>
    static void Reflect(V& v) {
        v("damageType", &DamageTypeRule::damageType);
    }

    bool IsValid() const override;
};

}  // namespace gb::carstates
