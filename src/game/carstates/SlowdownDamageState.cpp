/*
 * Lowers the car's top speed on entry and restores it on exit. The state does not time itself:
 * WaitStopSlowdownRule reads SlowdownDuration for that.
 */
#include "game/carstates/SlowdownDamageState.h"

#include "game/cars/CharacterView.h"
#include "game/movement/CharacterMovement.h"

namespace gb::carstates {

void SlowdownDamageState::Enter() {
    DamageState::Enter();
    character().CharacterMovement().EnableSlowdown(slowdownCoef);
}

void SlowdownDamageState::Exit() {
    character().CharacterMovement().DisableSlowdown();
}

}  // namespace gb::carstates
