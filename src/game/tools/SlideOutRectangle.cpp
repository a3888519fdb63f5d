/*
 * Slides a UI body between an out and an in position on either side of an anchor that Awake works
 * out, so Awake has to run before a slide. The setters and toggles funnel into Transition, which
 * replaces the body's running tween and raises the toggling events. ToggleSliderFor chains a slide
 * out, a wait through After and a slide back in.
 */
#include "game/tools/SlideOutRectangle.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace gb::tools {
using engine::tween::Tweens;

namespace {

glm::vec2 Unit(SlidingDirection direction) {
    switch (direction) {
        case SlidingDirection::Upside:
            return {0, 1};
        case SlidingDirection::Downside:
            return {0, -1};
        case SlidingDirection::Left:
            return {-1, 0};
        case SlidingDirection::Right:
            return {1, 0};
    }
    return {0, 0};
}

}  // namespace

void SlideOutRectangle::Awake() {
    isCurrentlyActive_ = isActiveAtStartup;
    auto* body = slidingBody.get();
    if (!body) return;
    glm::vec2 size = body->Size();
    glm::vec3 scale = body->transform().localScale();
    glm::vec2 travel(size.x * scale.x, size.y * scale.y);
    travel *= normalizedSlidingPart;
    glm::vec2 unit = Unit(slidingDirection);
    // Keeps travel on the sliding axis only. A 200 by 100 body at scale 1 with a sliding part of
    // 0.5 travels (100, 50); Left makes that (-100, 0).
    transitionVector_ = unit.x != 0 ? glm::vec2(unit.x * travel.x, 0) : glm::vec2(0, unit.y * travel.y);
    // The anchor is the midpoint of the travel, placed so that the starting position is the end
    // matching isActiveAtStartup, before additionalSlideValue pushes both ends outwards.
    slidingAnchor_ = body->anchoredPosition + (isActiveAtStartup ? -0.5f : 0.5f) * transitionVector_;
}

void SlideOutRectangle::Transition(bool out, float duration, Callback callback) {
    auto* body = slidingBody.get();
    if (!body) return;
    Tweens::Kill(body);
    glm::vec2 target = slidingAnchor_ + transitionVector_ * (out ? 0.5f : -0.5f) +
                       Unit(slidingDirection) * additionalSlideValue * (out ? 1.0f : -1.0f);
    // Events mark a change of state only, so repeating the current state still starts a tween but
    // raises nothing.
    if (out != isCurrentlyActive_) {
        if (out)
            onTogglingOn.Invoke();
        else
            onTogglingOff.Invoke();
    }
    isCurrentlyActive_ = out;
    Tweens::AnchorPos(*body, target, duration).SetEase(slidingEaseType).OnComplete(std::move(callback));
}

void SlideOutRectangle::After(float seconds, Callback then) {
    engine::scene::Ref<SlideOutRectangle> self(this);
    // The delay is targeted at this component, not the body, so killing the body's tweens leaves
    // it running.
    Tweens::DelayedCall(engine::tween::TweenManager::Of(gameObject()), seconds, [self, then = std::move(then)] {
        if (self) then();
    }).SetTarget(this);
}

void SlideOutRectangle::SetSliderState(bool isOut) {
    Transition(isOut, defaultSlidingDuration, nullptr);
}

void SlideOutRectangle::SetSliderState(bool isOut, Callback callback) {
    Transition(isOut, defaultSlidingDuration, std::move(callback));
}

void SlideOutRectangle::SetSliderState(bool isOut, float duration) {
    Transition(isOut, duration, nullptr);
}

void SlideOutRectangle::SetSliderState(bool isOut, float duration, Callback callback) {
    Transition(isOut, duration, std::move(callback));
}

void SlideOutRectangle::ToggleSlider() {
    ToggleSliderFor(defaultToggleDuration, nullptr);
}

void SlideOutRectangle::ToggleSliderFor(float isOnDuration, Callback callback) {
    if (auto* body = slidingBody.get()) Tweens::Kill(body);
    engine::scene::Ref<SlideOutRectangle> self(this);
    // The callback travels with the slide in, so it is tied to the end of the whole round, not to
    // the slide out.
    auto slideIn = [self, callback = std::move(callback)] {
        if (self) self->Transition(false, self->defaultSlidingDuration, callback);
    };
    // Already out, so only the wait is started.
    if (isCurrentlyActive_) {
        After(isOnDuration, slideIn);
        return;
    }
    Transition(true, defaultSlidingDuration, [self, isOnDuration, slideIn] {
        if (self) self->After(isOnDuration, slideIn);
    });
}

void SlideOutRectangle::OnDestroy() {
    // Delays and slides have different targets, so each needs its own kill.
    Tweens::Kill(this, true);
    if (auto* body = slidingBody.get()) Tweens::Kill(body, true);
}

}  // namespace gb::tools
