/*
 * Compares the car's current hit kind, which ResetDamage clears, with the configured one.
 */
#include "game/carstates/DamageTypeRule.h"

#include "game/cars/CharacterView.h"

namespace gb::carstates {

bool DamageTypeRule::IsValid() const {
    return character().AffectedBy() == damageType;
}

}  // namespace gb::carstates
