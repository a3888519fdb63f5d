/*
 * Adds sparks and shaking to the stop-movement effect. Enter and Exit mirror each other, so
 * whatever is switched on here is switched off when the state is left.
 */
#include "game/carstates/LightningDamageState.h"

#include "game/cars/CharacterEffectsController.h"
#include "game/cars/CharacterView.h"

namespace gb::carstates {

void LightningDamageState::Enter() {
    // Consumes the hit, freezes the car and locks its weapon.
    StopMovementState::Enter();
    auto& effects = character().CharacterEffectsController();
    effects.SetActiveShockParticle(true);
    effects.SetShaking(true);
}

void LightningDamageState::Exit() {
    // Gives back the weapon, and the drive unless the car is deactivated.
    StopMovementState::Exit();
    auto& effects = character().CharacterEffectsController();
    effects.SetActiveShockParticle(false);
    effects.SetShaking(false);
}

}  // namespace gb::carstates
