/*
 * Declares a sliding panel's settings, its slide requests and the state behind them. The settings
 * are public and pass through Reflect, while the out flag and the two vectors are private, start
 * at false and zero, and are read through getters. Callers move the panel with ToggleSlider,
 * ToggleSliderFor or one of the SetSliderState overloads, which differ in whether a duration and a
 * callback are given.
 */
#pragma once
#include <functional>
#include <glm/vec2.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/tools/Event.h"
#include "game/tools/SlidingDirection.h"

namespace gb::tools {

// A panel that slides out ("active", `normalizedSlidingPart` of its size along
// `slidingDirection`, plus `additionalSlideValue`) and back in. Slides are eased anchored-position
// tweens of `slidingBody`; the waits of ToggleSliderFor are real time.
class SlideOutRectangle : public engine::scene::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::scene::Ref<engine::ui::RectTransform> slidingBody;
    SlidingDirection slidingDirection = SlidingDirection::Upside;
    // Separate from isCurrentlyActive_, which begins as false whatever is set here.
    bool isActiveAtStartup = false;
    float defaultSlidingDuration = 1;
    float defaultToggleDuration = 2.5f;
    float normalizedSlidingPart = 1;
    float additionalSlideValue = 0;
    engine::tween::Ease slidingEaseType = engine::tween::Ease::OutQuint;
    Event<> onTogglingOn, onTogglingOff;

    // Reports the flag alone, not how far slidingBody has travelled.
    bool IsCurrentlyOut() const { return isCurrentlyActive_; }
    glm::vec2 transitionVector() const { return transitionVector_; }
    glm::vec2 slidingAnchor() const { return slidingAnchor_; }

    void ToggleSlider();
    void ToggleSliderFor(float isOnDuration, Callback callback);
    void SetSliderState(bool isOut);
    void SetSliderState(bool isOut, Callback callback);
    // A number as second argument picks this overload and a callable the one above: in
    // SetSliderState(true, 1) the 1 becomes a duration, since an int cannot turn into a
    // std::function.
    void SetSliderState(bool isOut, float duration);
    void SetSliderState(bool isOut, float duration, Callback callback);

    void Awake() override;
    void OnDestroy() override;

    // The two events and the private state are not visited, so a new setting needs its own line
    // here to be reflected.
    template <class V>
    static void Reflect(V& v) {
        v("slidingBody", &SlideOutRectangle::slidingBody);
        v("slidingDirection", &SlideOutRectangle::slidingDirection);
        v("isActiveAtStartup", &SlideOutRectangle::isActiveAtStartup);
        v("defaultSlidingDuration", &SlideOutRectangle::defaultSlidingDuration);
        v("defaultToggleDuration", &SlideOutRectangle::defaultToggleDuration);
        v("normalizedSlidingPart", &SlideOutRectangle::normalizedSlidingPart);
        v("additionalSlideValue", &SlideOutRectangle::additionalSlideValue);
        v("slidingEaseType", &SlideOutRectangle::slidingEaseType);
    }

private:
    void Transition(bool out, float duration, Callback callback);
    void After(float seconds, Callback then);

    bool isCurrentlyActive_ = false;
    glm::vec2 transitionVector_{0};
    glm::vec2 slidingAnchor_{0};
};

}  // namespace gb::tools
