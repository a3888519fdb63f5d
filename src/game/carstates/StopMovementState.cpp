#include "game/carstates/StopMovementState.h"

#include "game/cars/CharacterView.h"
#include "game/movement/CharacterMovement.h"
#include "game/weapons/Weapon.h"

namespace gb::carstates {

void StopMovementState::Enter() {
    DamageState::Enter();
    character().CharacterMovement().ShockFroze();
    if (auto* weapon = character().Weapon()) weapon->Lock();
}

void StopMovementState::Exit() {
    // A car deactivated during the stun (the level ended) must stay still for good.
    if (!character().IsDeactivated()) character().CharacterMovement().Continue();
    if (auto* weapon = character().Weapon()) weapon->Unlock();
}

}  // namespace gb::carstates
