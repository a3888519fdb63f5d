/*
 * Builds one tween from the component's settings and keeps its handle, so that playing again or
 * destroying the object kills the earlier tween.
 */
#include "game/craftingroom/TweenAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace gb::craftingroom {
using engine::tween::Tweens;

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::OnDestroy() {
    playing_.Kill();
}

engine::tween::Tween TweenAnimation::Play() {
    playing_.Kill();
    auto& t = transform();
    switch (kind) {
        case TweenAnimationKind::Move:
            // The end value is fixed at this call, before any delay passes: from x = 3 with by.x =
            // 5 it is x = 8.
            playing_ = Tweens::LocalMove(t, t.localPosition() + by, duration);
            break;
        case TweenAnimationKind::Rotate:
            playing_ = Tweens::LocalRotate(t, engine::scene::Transform::ToEuler(t.localRotation()) + by, duration);
            break;
        case TweenAnimationKind::Scale:
            // Added, not multiplied: scale 1 with 0.5 ends at 1.5.
            playing_ = Tweens::Scale(t, t.localScale() + by, duration);
            break;
    }
    playing_.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType);
    return playing_;
}

}  // namespace gb::craftingroom
