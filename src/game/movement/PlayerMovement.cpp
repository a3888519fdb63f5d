/*
 * Holds back the base class's steering, leaning and driving until IsPressed; without an input
 * provider the car stays parked.
 */
#include "game/movement/PlayerMovement.h"

#include "game/movement/PlayerInputProvider.h"

namespace gb::movement {

bool PlayerMovement::CanUpdateMove() const {
    return CanMove() && playerInputProvider && playerInputProvider->IsPressed();
}

}  // namespace gb::movement
