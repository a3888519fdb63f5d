/*
 * Runs a countdown against a rewarded ad and settles on a refusal or a revival. Refuse and Revive
 * both check stopped_ and go through Stop, which sets it, so once one has finished the other does
 * nothing. TryRevive pauses the countdown for the ad and either revives or starts it again from
 * the time left.
 */
#include "game/ui/ReviveWindow.h"

#include <cmath>

#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/ads/IAdvertiser.h"
#include "game/ui/ButtonBinding.h"

namespace gb::ui {
using ads::AdWatchResult;

void ReviveWindow::Inject(engine::di::Injector& in) {
    in(advertiser_);
}

void ReviveWindow::Start() {
    // Kept as the full length for the fill ratio, because the countdown overwrites `time`.
    startTime = time;
    BindClick(reviveButton, Describe(), "revive", [this] { TryRevive(); });
    UpdateView();
    StartCountdown();
}

void ReviveWindow::OnDestroy() {
    StopCountdown();
}

// The countdown runs on game time, from wherever it stands down to zero, one step per frame.
void ReviveWindow::StartCountdown() {
    engine::scene::Ref<ReviveWindow> self(this);
    // The duration equals the time left and the ease is linear, so a restart at 1.8 takes 1.8
    // seconds, at the same pace as before.
    countdown_ = engine::tween::Tweens::Float(engine::tween::TweenManager::Of(gameObject()), time, 0, time,
                                              [self](float left) {
                                                  if (!self) return;
                                                  self->time = left;
                                                  self->UpdateView();
                                              })
                     .SetEase(engine::tween::Ease::Linear)
                     .OnComplete([self] {
                         if (self && self->IsTimeUp()) self->Refuse();
                     });
}

void ReviveWindow::StopCountdown() {
    if (countdown_.IsActive()) countdown_.Kill();
    countdown_ = {};
}

void ReviveWindow::UpdateView() {
    // Rounding up shows 2.1 as 3, and 0 appears only when the time is up.
    if (auto* label = secondsLabel.get()) label->SetText(std::to_string(static_cast<int>(std::ceil(time))));
    if (auto* fill = fillImage.get()) fill->fillAmount = startTime > 0 ? time / startTime : 0;
}

void ReviveWindow::Stop() {
    stopped_ = true;
    SetInteractable(reviveButton, false);
    StopCountdown();
    Close();
}

void ReviveWindow::Refuse() {
    if (stopped_) return;
    if (Options() && Options()->OnReject) Options()->OnReject();
    Stop();
}

void ReviveWindow::Revive() {
    if (stopped_) return;
    // Stop comes first, so stopped_ is already set when OnSuccess runs.
    Stop();
    if (Options() && Options()->OnSuccess) Options()->OnSuccess();
}

engine::async::Task<void> ReviveWindow::TryRevive() {
    if (stopped_) co_return;
    // Disabled before the wait, so a second press cannot ask for another ad meanwhile.
    SetInteractable(reviveButton, false);
    StopCountdown();
    engine::scene::Ref<ReviveWindow> self(this);
    if (advertiser_->HasRewardedVideoAndNotCapped(Placement)) {
        const AdWatchResult result = co_await advertiser_->ShowRewardedAd(Placement);
        // The window may be destroyed while the ad plays, so the reference is checked before any
        // member is used.
        if (!self) co_return;
        if (result == AdWatchResult::Watched) {
            Revive();
            co_return;
        }
    }
    // Reached when there was no ad to show or it was not watched; the button comes back only if an
    // ad is available now.
    StartCountdown();
    SetInteractable(reviveButton, advertiser_->HasRewardedVideoAndNotCapped(Placement));
}

}  // namespace gb::ui
