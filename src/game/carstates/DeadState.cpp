/*
 * Deactivates the car on entry, with no particle effect or falling parts.
 */
#include "game/carstates/DeadState.h"

#include "game/cars/CharacterView.h"

namespace gb::carstates {

void DeadState::Enter() {
    character().Deactivate();
}

}  // namespace gb::carstates
