/*
 * Sends a zero move once on entry; input given later is not held back.
 */
#include "game/carstates/IdleState.h"

#include "game/cars/CharacterView.h"
#include "game/movement/CharacterMovement.h"

namespace gb::carstates {

void IdleState::Enter() {
    character().CharacterMovement().Move(0, 0);
}

}  // namespace gb::carstates
