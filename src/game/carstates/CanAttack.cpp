/*
 * Passes the question on to the car's weapon; a car without a weapon cannot attack.
 */
#include "game/carstates/CanAttack.h"

#include "game/cars/CharacterView.h"
#include "game/weapons/Weapon.h"

namespace gb::carstates {

bool CanAttack::IsValid() const {
    auto* weapon = character().Weapon();
    return weapon && weapon->CanAttack();
}

}  // namespace gb::carstates
