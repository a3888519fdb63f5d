/*
 * Starts one attack of the car's weapon on entry; an unarmed car does nothing.
 */
#include "game/carstates/AttackState.h"

#include "game/cars/CharacterView.h"
#include "game/weapons/Weapon.h"

namespace gb::carstates {

void AttackState::Enter() {
    if (auto* weapon = character().Weapon()) weapon->Attack();
}

}  // namespace gb::carstates
