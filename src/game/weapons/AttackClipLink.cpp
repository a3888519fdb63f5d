/*
 * Subscribes a pair of handlers to an animator's attack markers and takes them off again. A token
 * of 0 means that marker has no subscription.
 */
#include "game/weapons/AttackClipLink.h"

namespace gb::weapons {

void AttackClipLink::Bind(IWeaponAnimator& animator, std::function<void()> onStart, std::function<void()> onEnd) {
    Release();
    animator_ = &animator;
    if (onStart) startSubscription_ = animator.AttackStarted().Subscribe(std::move(onStart));
    if (onEnd) endSubscription_ = animator.AttackEnded().Subscribe(std::move(onEnd));
}

void AttackClipLink::Release() {
    // The reference yields null once the animator is gone; then just the fields are reset.
    if (auto* animator = animator_.get()) {
        if (startSubscription_) animator->AttackStarted().Unsubscribe(startSubscription_);
        if (endSubscription_) animator->AttackEnded().Unsubscribe(endSubscription_);
    }
    animator_.Reset();
    startSubscription_ = 0;
    endSubscription_ = 0;
}

}  // namespace gb::weapons
