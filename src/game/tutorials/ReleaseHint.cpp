/*
 * Ends the hint on a pointer-up, keeping the subscription's token so that the same listener can be
 * removed.
 */
#include "game/tutorials/ReleaseHint.h"

#include "engine/di/Container.h"
#include "game/input/IInputProvider.h"

namespace gb::tutorials {

void ReleaseHint::Subscribe() {
    token_ = inputProvider_->OnPointerUp().Subscribe([this](glm::vec2) { OnAction(); });
    SetWaiting(true);
}

void ReleaseHint::Unsubscribe() {
    // Makes a second call harmless, as SetWaiting(false) has already marked the token as spent.
    if (!IsWaiting()) return;
    inputProvider_->OnPointerUp().Unsubscribe(token_);
    SetWaiting(false);
}

}  // namespace gb::tutorials
