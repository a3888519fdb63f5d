/*
 * Narrows the damage type match to dead cars, so a survived hit does not count.
 */
#include "game/carstates/DamageTypeDeathRule.h"

#include "game/cars/CharacterView.h"

namespace gb::carstates {

bool DamageTypeDeathRule::IsValid() const {
    return DamageTypeRule::IsValid() && character().IsDead();
}

}  // namespace gb::carstates
