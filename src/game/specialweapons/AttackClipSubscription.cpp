/*
 * Keeps at most one set of clip handlers: subscribing drops the earlier set first. A zero token
 * means nothing is subscribed, which is how Drop skips an end handler that was not given.
 */
#include "game/specialweapons/AttackClipSubscription.h"

namespace gb::specialweapons {

void AttackClipSubscription::Subscribe(weapons::IWeaponAnimator& animator, std::function<void()> onStart,
                                       std::function<void()> onEnd) {
    Drop();
    animator_ = &animator;
    start_ = animator.AttackStarted().Subscribe(std::move(onStart));
    if (onEnd) end_ = animator.AttackEnded().Subscribe(std::move(onEnd));
}

void AttackClipSubscription::Drop() {
    if (auto* animator = animator_.get()) {
        if (start_) animator->AttackStarted().Unsubscribe(start_);
        if (end_) animator->AttackEnded().Unsubscribe(end_);
    }
    animator_ = nullptr;
    start_ = end_ = 0;
}

}  // namespace gb::specialweapons
