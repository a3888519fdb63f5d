/*
 * Ends the hint on a drag update, keeping the subscription's token so that the same listener can
 * be removed.
 */
#include "game/tutorials/MovementHint.h"

#include "engine/di/Container.h"
#include "game/input/IInputProvider.h"

namespace gb::tutorials {

void MovementHint::Subscribe() {
    token_ = inputProvider_->OnDrag().Subscribe([this](const input::DragInfo&) { OnAction(); });
    SetWaiting(true);
}

void MovementHint::Unsubscribe() {
    // Without a wait, token_ stands for no current subscription.
    if (!IsWaiting()) return;
    inputProvider_->OnDrag().Unsubscribe(token_);
    SetWaiting(false);
}

}  // namespace gb::tutorials
