#include "game/movement/PlayerInputProvider.h"

namespace gb::movement {

void PlayerInputProvider::OnPointerDown() {
    isPressed_ = true;
    // One timer is enough: further touches must not multiply the shooting rate.
    if (automaticAttack && !shooting_) shooting_ = StartRoutine(Shoot());
}

void PlayerInputProvider::OnPointerUp() {
    if (!automaticAttack) release_.Open(framesAmountBeforeDiscard);
}

engine::scene::Routine PlayerInputProvider::Shoot() {
    while (true) {
        co_await engine::scene::Seconds{timeBetweenShots};
        release_.Open(framesAmountBeforeDiscard);
    }
}

}  // namespace gb::movement
