#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/tools/Event.h"

namespace gb::ui {

// A bar showing a normalised progress. The view never shows less than `initialViewValue` of
// itself, so an empty bar still reads as a bar; a full bar tells OnProgressFulfilled.
class ProgressBar : public engine::scene::Behaviour {
public:
    float initialViewValue = 0.07f;
    float maximumViewValue = 1;
    float progressDuration = 0.5f;
    engine::tween::Ease progressEase = engine::tween::Ease::InOutQuad;

    tools::Event<float> OnProgressUpdated;
    tools::Event<> OnProgressFulfilled;

    float CurrentProgress() const { return currentProgress_; }
    // i0 + InverseLerp(0, max, p) * (1 - i0), with i0 = InverseLerp(0, max, initialViewValue).
    float GetViewValue(float progress) const;
    void Init(float progress) { SetCurrentProgressTo(progress); }
    void SetCurrentProgressTo(float progress);
    // Fills from the current progress to `progress` (a running fill stops first); the task ends
    // when this fill ends, completed or stopped. A negative duration means `progressDuration`.
    engine::async::Task<void> UpdateProgressTo(float progress, float duration = -1);

    void OnDestroy() override;

    template <class V>
    static void Reflect(V& v) {
        v("initialViewValue", &ProgressBar::initialViewValue);
        v("maximumViewValue", &ProgressBar::maximumViewValue);
        v("progressDuration", &ProgressBar::progressDuration);
        v("progressEase", &ProgressBar::progressEase);
    }

protected:
    virtual void UpdateView(float normalizedViewValue) = 0;

private:
    float currentProgress_ = 0;
    engine::tween::Tween currentUpdateTween_;
};

}  // namespace gb::ui
