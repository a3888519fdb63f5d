/*
 * Clears the car's last hit kind on entry; derived effects call this Enter first.
 */
#include "game/carstates/DamageState.h"

#include "game/cars/CharacterView.h"

namespace gb::carstates {

void DamageState::Enter() {
    character().ResetDamage();
}

}  // namespace gb::carstates
