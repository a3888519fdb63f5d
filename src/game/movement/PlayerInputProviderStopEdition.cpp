/*
 * Turns finger down and up into Continue and Stop on the car; the release window opens even
 * without a car.
 */
#include "game/movement/PlayerInputProviderStopEdition.h"

#include "game/movement/CharacterMovement.h"

namespace gb::movement {

void PlayerInputProviderStopEdition::OnPointerDown() {
    if (characterMovement) characterMovement->Continue();
}

void PlayerInputProviderStopEdition::OnPointerUp() {
    if (characterMovement) characterMovement->Stop();
    release_.Open(framesAmountBeforeDiscard);
}

}  // namespace gb::movement
