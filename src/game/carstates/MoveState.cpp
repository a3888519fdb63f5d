/*
 * Starts the drive animation on entry; it gives the car no movement input itself.
 */
#include "game/carstates/MoveState.h"

#include "game/cars/CharacterAnimator.h"
#include "game/cars/CharacterView.h"

namespace gb::carstates {

void MoveState::Enter() {
    character().CharacterAnimator().Move();
}

}  // namespace gb::carstates
