/*
 * Reads the car's death directly, whatever kind of hit caused it.
 */
#include "game/carstates/DeathRule.h"

#include "game/cars/CharacterView.h"

namespace gb::carstates {

bool DeathRule::IsValid() const {
    return character().IsDead();
}

}  // namespace gb::carstates
