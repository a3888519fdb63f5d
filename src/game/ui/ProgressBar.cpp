/*
 * Maps progress to a view value for the subclass's UpdateView and animates from one progress to
 * another. Init and the steps of the fill tween both go through SetCurrentProgressTo, so listeners
 * hear the values in between too.
 */
#include "game/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"

namespace gb::ui {
namespace {
float InverseLerp(float a, float b, float value) {
    // An empty range would divide by zero, so it counts as 0.
    if (a == b) return 0;
    return std::clamp((value - a) / (b - a), 0.f, 1.f);
}
}  // namespace

float ProgressBar::GetViewValue(float progress) const {
    // With the defaults 0.07 and 1, a progress of 0.5 gives 0.07 + 0.5 * 0.93 = 0.535.
    const float i0 = InverseLerp(0, maximumViewValue, initialViewValue);
    return i0 + InverseLerp(0, maximumViewValue, progress) * (1 - i0);
}

void ProgressBar::SetCurrentProgressTo(float progress) {
    currentProgress_ = progress;
    const float view = GetViewValue(progress);
    UpdateView(view);
    OnProgressUpdated.Invoke(progress);
    // The view is compared with a tolerance, so several steps near the end of one fill can each
    // invoke this.
    if (std::abs(view - 1) < 0.01f) OnProgressFulfilled.Invoke();
}

engine::async::Task<void> ProgressBar::UpdateProgressTo(float progress, float duration) {
    // The new fill starts from currentProgress_, which is where the stopped one left it.
    if (currentUpdateTween_.IsActive()) currentUpdateTween_.Kill();
    engine::scene::Ref<ProgressBar> self(this);
    currentUpdateTween_ = engine::tween::Tweens::Float(engine::tween::TweenManager::Of(gameObject()), currentProgress_,
                                                       progress, duration < 0 ? progressDuration : duration,
                                                       [self](float value) {
                                                           if (self) self->SetCurrentProgressTo(value);
                                                       })
                              .SetEase(progressEase)
                              .SetTarget(this);
    return currentUpdateTween_.AsTask();
}

void ProgressBar::OnDestroy() {
    // Finds the fill through the target set on it in UpdateProgressTo.
    engine::tween::Tweens::Kill(this);
}

}  // namespace gb::ui
