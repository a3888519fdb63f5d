/*
 * Weakens a bot once its base view is awake: a coefficient of 0.15 turns speed 20 into 17.
 */
#include "game/cars/BotView.h"

#include "game/movement/CharacterMovement.h"
#include "game/weapons/Weapon.h"

namespace gb::cars {

void BotView::Awake() {
    CharacterView::Awake();
    CharacterMovement().maxSpeed *= 1 - decreaseSpeedCoef;
    if (auto* weapon = Weapon()) weapon->SetDamageDebuf01(decreaseDamageCoef);
}

}  // namespace gb::cars
