/*
 * Turns level and ad signals into events and hands them to TrackGameEvent, which sends them on to
 * the specified tags. Level events share one parameter set, read at the time of sending, while
 * each stage of an ad has its own helper for both formats. A stored flag links two sessions: a
 * pause during a level sets it, a reported finish clears it, and a finish still owed is sent after
 * the next game start. Inject must run before Subscribe, and missing optional services switch off
 * parts of that check.
 */
#include "game/analyticsrouters/PublisherEventsRouter.h"

#include "engine/app/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ads/InterstitialAdRequested.h"
#include "game/ads/InterstitialAdStarted.h"
#include "game/ads/InterstitialAdWatched.h"
#include "game/ads/RewardedAdRequested.h"
#include "game/ads/RewardedAdStarted.h"
#include "game/ads/RewardedAdWatched.h"
#include "game/analyticsrouters/AdExt.h"
#include "game/analyticsrouters/Parameters.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/levels/IAttemptProvider.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ILevelStateProvider.h"
#include "game/levels/ITimeCounterController.h"
#include "game/signals/LevelStarted.h"
#include "game/signals/TrackLevelCompliting.h"
#include "game/spawning/ICharacterPlacement.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::analytics {

void PublisherEventsRouter::Inject(engine::di::Injector& in) {
    InjectAnalytics(in);
    in(signalBus_)(levelProvider_)(attemptProvider_)(timeCounters_)(characterViews_)(engine_);
    // The ranking comes with the battle; a game without one has no places to report.
    in.Optional()(characterPlacement_);
    // The interrupted-level check needs the level's state, the pause notifications and the game's
    // start; a game without them simply does not re-send.
    tools::PauseTracker* pauseTracker = nullptr;
    // These members start out null, and the null checks in Subscribe, OnLevelCompleting and
    // SendLevelFinish rely on a missing service leaving them so.
    in.Optional()(levelState_);
    in.Optional()(pauseTracker);
    in.Optional()(gameStarted_);
    // Held through a Ref, and get() is asked and checked at each use instead of the raw pointer
    // being kept.
    pauseTracker_ = engine::scene::Ref<tools::PauseTracker>(pauseTracker);
}

// The bus signals are hooked up whatever optional services exist. The interrupted-level check
// needs the level state first; its pause half and its game-start half are then added
// independently.
void PublisherEventsRouter::Subscribe() {
    signalBus_->Subscribe<flow::LevelStarted>(this, &PublisherEventsRouter::OnLevelStarted);
    signalBus_->Subscribe<flow::TrackLevelCompliting>(this, &PublisherEventsRouter::OnLevelCompleting);
    signalBus_->Subscribe<ads::InterstitialAdRequested>(this, &PublisherEventsRouter::OnInterstitialRequested);
    signalBus_->Subscribe<ads::RewardedAdRequested>(this, &PublisherEventsRouter::OnRewardedRequested);
    signalBus_->Subscribe<ads::InterstitialAdStarted>(this, &PublisherEventsRouter::OnInterstitialStarted);
    signalBus_->Subscribe<ads::RewardedAdStarted>(this, &PublisherEventsRouter::OnRewardedStarted);
    signalBus_->Subscribe<ads::InterstitialAdWatched>(this, &PublisherEventsRouter::OnInterstitialWatched);
    signalBus_->Subscribe<ads::RewardedAdWatched>(this, &PublisherEventsRouter::OnRewardedWatched);
    *subscribed_ = true;
    // CheckSendLevelFinish reads levelState_ without a test, so without that service neither half
    // of the check is set up.
    if (!levelState_) return;
    // The token kept here is what Unsubscribe needs to detach the handler. The lambda captures
    // this, so it must be detached before the router is destroyed.
    if (auto* tracker = pauseTracker_.get())
        pauseSubscription_ =
            tracker->ApplicationPause().Subscribe([this](bool paused) { CheckSendLevelFinish(paused); });
    if (gameStarted_)
        gameStarted_->ExecuteAfterGameStarted([this, subscribed = subscribed_] {
            // The lambda holds its own copy of the shared pointer, so the flag can be read even
            // after the router is gone; the router itself is touched only when the flag is true.
            if (*subscribed) TrySendLevelFinish();
        });
}

// Undoes Subscribe, with a matching line for each signal; a signal added there must be added here
// too. The flag goes down first, so a game-start callback still waiting will do nothing.
void PublisherEventsRouter::Unsubscribe() {
    *subscribed_ = false;
    // A zero token means no pause handler was attached, for example because there was no level
    // state.
    if (auto* tracker = pauseTracker_.get(); tracker && pauseSubscription_)
        tracker->ApplicationPause().Unsubscribe(pauseSubscription_);
    // Back to zero, so a second Unsubscribe does not hand the tracker an old token.
    pauseSubscription_ = 0;
    signalBus_->Unsubscribe<flow::LevelStarted>(this, &PublisherEventsRouter::OnLevelStarted);
    signalBus_->Unsubscribe<flow::TrackLevelCompliting>(this, &PublisherEventsRouter::OnLevelCompleting);
    signalBus_->Unsubscribe<ads::InterstitialAdRequested>(this, &PublisherEventsRouter::OnInterstitialRequested);
    signalBus_->Unsubscribe<ads::RewardedAdRequested>(this, &PublisherEventsRouter::OnRewardedRequested);
    signalBus_->Unsubscribe<ads::InterstitialAdStarted>(this, &PublisherEventsRouter::OnInterstitialStarted);
    signalBus_->Unsubscribe<ads::RewardedAdStarted>(this, &PublisherEventsRouter::OnRewardedStarted);
    signalBus_->Unsubscribe<ads::InterstitialAdWatched>(this, &PublisherEventsRouter::OnInterstitialWatched);
    signalBus_->Unsubscribe<ads::RewardedAdWatched>(this, &PublisherEventsRouter::OnRewardedWatched);
}

// Used by both level_start and level_finish. The facts are read anew on each call, so the two
// events of one level can differ if the providers have changed in between.
AnalyticsParameters PublisherEventsRouter::LevelParameters() const {
    const auto facts = LevelEventFacts::Read(*levelProvider_, *attemptProvider_, *characterViews_);
    // The bot count goes out as text in level_diff, so 5 bots give "5". The value of level_random
    // is 0 up to level 10 and 1 from level 11.
    return Parameters::Value()
        .Add("level_number", facts.levelNumber)
        .Add("level_name", facts.levelName)
        .Add("level_count", facts.levelCount)
        .Add("level_diff", std::to_string(facts.bots))
        .Add("level_random", facts.LevelRandom())
        .Add("level_type", "normal")
        .Add("game_mode", "normal")
        .Dictionary;
}

void PublisherEventsRouter::OnLevelStarted() {
    TrackGameEvent("level_start", LevelParameters());
}

// Sends before clearing the flag, the reverse of TrySendLevelFinish: if building the event throws
// here, a flag set by an earlier pause stays set for the next session. The flag is read before it
// is written, so a level that was never paused causes no write.
void PublisherEventsRouter::OnLevelCompleting() {
    SendLevelFinish();
    // Reported in this session: nothing is left for the next one.
    if (levelState_ && ShouldSendLevelFinish().Value()) ShouldSendLevelFinish().SetValue(false);
}

// Built on first use because it needs the engine's preferences, and engine_ is null until Inject.
// The optional then keeps that one object, so all callers read and write the same value.
tools::PlayerPrefsStoredValue<bool>& PublisherEventsRouter::ShouldSendLevelFinish() {
    if (!shouldSendLevelFinish_) shouldSendLevelFinish_.emplace(engine_->preferences(), kShouldSendLevelFinishKey, false);
    return *shouldSendLevelFinish_;
}

// Called on pause and on resume. A resume does not clear the flag; if the level goes on to its
// end, OnLevelCompleting clears it. The method is public and needs levelState_, which Subscribe
// has tested before attaching it; a direct caller must make sure of that itself.
void PublisherEventsRouter::CheckSendLevelFinish(bool isPaused) {
    const levels::LevelState state = levelState_->CurrentState();
    engine::core::Log::Info(Format("Check send level finish: IsPaused: {0} State: {1}", isPaused, state));
    using levels::LevelState;
    // Pausing in Started, Completing or Failing passes; a resume, or a pause in another state,
    // leaves the flag as it was.
    if (!isPaused || (state != LevelState::Started && state != LevelState::Completing && state != LevelState::Failing))
        return;
    engine::core::Log::Info("Should send level finish in next session");
    // Recorded at the pause itself, since a mobile system may end an application in the background
    // without further notice.
    ShouldSendLevelFinish().SetValue(true);
}

// Sent once: the flag is cleared first, so a failure to build the event cannot repeat it forever.
void PublisherEventsRouter::TrySendLevelFinish() {
    // Reads what an earlier pause left behind. If this runs twice, the second call finds the flag
    // cleared and sends nothing.
    const bool shouldSend = ShouldSendLevelFinish().Value();
    engine::core::Log::Info(Format("Should send level finish: {0}", shouldSend));
    if (!shouldSend) return;
    ShouldSendLevelFinish().SetValue(false);
    try {
        // The flag is all that is carried over, so the event is built from what the services
        // report now.
        SendLevelFinish();
    } catch (const std::exception& e) {
        // Logged and not passed on, so a failed event does not disturb whoever runs the game-start
        // callbacks.
        engine::core::Log::Exception(e);
    }
}

// Serves both the normal end of a level and the delayed report, so it must work with or without a
// ranking.
void PublisherEventsRouter::SendLevelFinish() {
    // Places count from 1. A 0 stands for no ranking and leads to "Lose" with progress 0.
    const std::int32_t placement = characterPlacement_ ? characterPlacement_->GetPlayerPlacements() : 0;
    // With 6 ranked cars, first place gives a share of 1 - 0/6 = 1 and progress 100, second gives
    // 1 - 1/6 = 0.833 and 83, and last gives 1 - 5/6 = 0.167 and 17.
    const auto count =
        static_cast<float>(characterPlacement_ ? characterPlacement_->GetCharacterPlacement().size() : 0);
    // A battle without a ranking, or a player outside it, reports no progress rather than dividing
    // by zero or claiming more than a whole win.
    const float share = count > 0 && placement > 0 ? 1.0f - static_cast<float>(placement - 1) / count : 0.0f;
    Parameters parameters{LevelParameters()};
    // These keys follow the level parameters. Add overwrites a key that is already there, so a new
    // key must not repeat one from LevelParameters.
    parameters.Add("result", placement == 1 ? "Win" : "Lose")
        .Add("time", timeCounters_->GamePlayTimeCounter().Time())
        .Add("progress", engine::core::RoundToEven(share * 100.0f))
        .Add("continue", 0);
    TrackGameEvent("level_finish", parameters.Dictionary);
}

// Asked anew for each ad event, so the value tells the connection at the time of sending.
bool PublisherEventsRouter::Connected() const {
    return engine_->info().internetReachable;
}

// Sent for a request whether or not an ad was there; the result text carries the difference.
void PublisherEventsRouter::SendAdAvailable(ads::AdFormat format, const std::string& placement, bool isAdAvailable) {
    TrackGameEvent("video_ads_available", Parameters::Value()
                                              .Add("ad_type", AdExt::Id(format))
                                              .Add("placement", AdExt::PlacementId(placement))
                                              .Add("result", isAdAvailable ? "success" : "not_available")
                                              .Add("connection", Connected())
                                              .Dictionary);
}

void PublisherEventsRouter::SendAdStarted(ads::AdFormat format, const std::string& placement) {
    TrackGameEvent("video_ads_started", Parameters::Value()
                                            .Add("ad_type", AdExt::Id(format))
                                            .Add("placement", AdExt::PlacementId(placement))
                                            .Add("result", "start")
                                            .Add("connection", Connected())
                                            .Dictionary);
}

// The one ad event that also carries the level facts. It cannot reuse LevelParameters as it
// stands, because level_diff is the fixed text "Default" here, not the bot count, and level_type
// and game_mode are written with a capital.
void PublisherEventsRouter::SendAdWatched(ads::AdFormat format, const std::string& placement,
                                          const std::string& result) {
    const auto facts = LevelEventFacts::Read(*levelProvider_, *attemptProvider_, *characterViews_);
    TrackGameEvent("video_ads_watch", Parameters::Value()
                                          .Add("ad_type", AdExt::Id(format))
                                          .Add("placement", AdExt::PlacementId(placement))
                                          .Add("result", result)
                                          .Add("connection", Connected())
                                          .Add("level_number", facts.levelNumber)
                                          .Add("level_name", facts.levelName)
                                          .Add("level_count", facts.levelCount)
                                          .Add("level_diff", "Default")
                                          .Add("level_random", facts.LevelRandom())
                                          .Add("level_type", "Normal")
                                          .Add("game_mode", "Normal")
                                          .Dictionary);
}

// This handler and the five after it just choose the ad format and unpack the signal, so both
// formats report the same keys at each stage.
void PublisherEventsRouter::OnInterstitialRequested(const ads::InterstitialAdRequested& signal) {
    SendAdAvailable(ads::AdFormat::Interstitial, signal.placement, signal.isAdAvailable);
}
void PublisherEventsRouter::OnRewardedRequested(const ads::RewardedAdRequested& signal) {
    SendAdAvailable(ads::AdFormat::Rewarded, signal.placement, signal.isAdAvailable);
}
void PublisherEventsRouter::OnInterstitialStarted(const ads::InterstitialAdStarted& signal) {
    SendAdStarted(ads::AdFormat::Interstitial, signal.placement);
}
void PublisherEventsRouter::OnRewardedStarted(const ads::RewardedAdStarted& signal) {
    SendAdStarted(ads::AdFormat::Rewarded, signal.placement);
}
void PublisherEventsRouter::OnInterstitialWatched(const ads::InterstitialAdWatched& signal) {
    // The result is turned into its text here, so SendAdWatched does not depend on the signal's
    // result type.
    SendAdWatched(ads::AdFormat::Interstitial, signal.placement, AdExt::Id(signal.result));
}
void PublisherEventsRouter::OnRewardedWatched(const ads::RewardedAdWatched& signal) {
    SendAdWatched(ads::AdFormat::Rewarded, signal.placement, AdExt::Id(signal.result));
}

}  // namespace gb::analytics
