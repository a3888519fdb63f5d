/*
 * Listens on the signal bus for level and ad signals and turns them into analytics events that
 * share one tag. The level number, cars, times and placement are read from the injected providers
 * while an event is being built, so they show the state at that moment. Injection has to precede
 * Subscribe, which uses the bus pointer unchecked.
 */
#include "game/analyticsrouters/GameAnalyticsEventRouter.h"

#include "engine/core/EnumNames.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/ads/InterstitialAdWatched.h"
#include "game/ads/RewardedAdWatched.h"
#include "game/analyticsrouters/Parameters.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ITimeCounterController.h"
#include "game/signals/LevelFailing.h"
#include "game/signals/LevelStarted.h"
#include "game/signals/TrackLevelCompliting.h"
#include "game/spawning/ICharacterPlacement.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::analytics {

void GameAnalyticsEventRouter::Inject(engine::di::Injector& in) {
    InjectAnalytics(in);
    // The methods below use these four without a null check; only the optional ranking is tested
    // before use.
    in(signalBus_)(levelProvider_)(timeCounters_)(characterViews_);
    // The ranking comes with the battle; a game without one has no places to report.
    in.Optional()(characterPlacement_);
}

// A pair added here needs its twin in Unsubscribe, or that handler stays registered afterwards.
void GameAnalyticsEventRouter::Subscribe() {
    signalBus_->Subscribe<flow::LevelStarted>(this, &GameAnalyticsEventRouter::OnLevelStarted);
    signalBus_->Subscribe<flow::TrackLevelCompliting>(this, &GameAnalyticsEventRouter::OnLevelCompleting);
    signalBus_->Subscribe<flow::LevelFailing>(this, &GameAnalyticsEventRouter::OnLevelFailing);
    signalBus_->Subscribe<ads::InterstitialAdWatched>(this, &GameAnalyticsEventRouter::OnInterstitialWatched);
    signalBus_->Subscribe<ads::RewardedAdWatched>(this, &GameAnalyticsEventRouter::OnRewardedWatched);
}

// Names the same signal types, object and member functions as Subscribe, pair for pair.
void GameAnalyticsEventRouter::Unsubscribe() {
    signalBus_->Unsubscribe<flow::LevelStarted>(this, &GameAnalyticsEventRouter::OnLevelStarted);
    signalBus_->Unsubscribe<flow::TrackLevelCompliting>(this, &GameAnalyticsEventRouter::OnLevelCompleting);
    signalBus_->Unsubscribe<flow::LevelFailing>(this, &GameAnalyticsEventRouter::OnLevelFailing);
    signalBus_->Unsubscribe<ads::InterstitialAdWatched>(this, &GameAnalyticsEventRouter::OnInterstitialWatched);
    signalBus_->Unsubscribe<ads::RewardedAdWatched>(this, &GameAnalyticsEventRouter::OnRewardedWatched);
}

// Without a player view the result is an empty text, so the event still goes out with its
// "playerCar" parameter.
std::string GameAnalyticsEventRouter::PlayerCar() const {
    const cars::PlayerView* player = characterViews_->Player();
    return player ? std::string(EnumToString(player->Type())) : std::string();
}

// Lists the bots' car types in the order Bots() gives them, repeats included: two bots of type A
// and one of type B give "A_A_B", and no bots give an empty text.
std::string GameAnalyticsEventRouter::EnemyCars() const {
    std::string names;
    for (const cars::BotView* bot : characterViews_->Bots()) {
        // The separator is added only once a name is there, which keeps the text from starting
        // with an underscore.
        if (!names.empty()) names += '_';
        names += EnumToString(bot->Type());
    }
    return names;
}

void GameAnalyticsEventRouter::OnLevelStarted() {
    analytics->TrackGameEventWithTag(kTag, "LevelStarted",
                                     Parameters::Value()
                                         .Add("playerCar", PlayerCar())
                                         .Add("enemyCars", EnemyCars())
                                         .Add("level", levelProvider_->CurrentLevelNumber())
                                         .Dictionary);
}

// Builds the closing event around the result text the caller passes. Play time and total time come
// from two separate counters, which are read here but neither stopped nor reset. A placement of 0
// is sent when no ranking was injected.
void GameAnalyticsEventRouter::SendLevelEnded(const std::string& result) {
    analytics->TrackGameEventWithTag(
        kTag, "LevelEnded",
        Parameters::Value()
            .Add("level", levelProvider_->CurrentLevelNumber())
            .Add("result", result)
            .Add("playerCar", PlayerCar())
            .Add("enemyCars", EnemyCars())
            .Add("playTime", timeCounters_->GamePlayTimeCounter().Time())
            .Add("playerPlacement", characterPlacement_ ? characterPlacement_->GetPlayerPlacements() : 0)
            .Add("totalTime", timeCounters_->TotalTimeCounter().Time())
            .Dictionary);
}

// The result goes out as the enumerator's name from EnumToString, not as AdExt's lower-case id,
// and the placement keeps its original case.
void GameAnalyticsEventRouter::OnInterstitialWatched(const ads::InterstitialAdWatched& signal) {
    analytics->TrackGameEventWithTag(kTag, "ShowAdInt",
                                     Parameters::Value()
                                         .Add("level", levelProvider_->CurrentLevelNumber())
                                         .Add("placement", signal.placement)
                                         .Add("result", std::string(EnumToString(signal.result)))
                                         .Dictionary);
}

// Carries the same parameters as the interstitial event, so only the event name tells the two
// kinds of ad apart.
void GameAnalyticsEventRouter::OnRewardedWatched(const ads::RewardedAdWatched& signal) {
    analytics->TrackGameEventWithTag(kTag, "ShowAdRw",
                                     Parameters::Value()
                                         .Add("level", levelProvider_->CurrentLevelNumber())
                                         .Add("placement", signal.placement)
                                         .Add("result", std::string(EnumToString(signal.result)))
                                         .Dictionary);
}

}  // namespace gb::analytics
