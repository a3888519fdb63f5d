/*
 * Declares a router that turns the start and end of a level and two ad-watched signals into
 * analytics events. Both end handlers go through one sender and differ just in the result text
 * they pass. The services are held as raw pointers that start out null, so no handler may run
 * before they have been injected.
 */
#pragma once
#include <string>

#include "game/analyticsrouters/AnalyticEventsRouter.h"

namespace gb::engine::di {
class SignalBus;
}
namespace gb::levels {
class ILevelProvider;
class ITimeCounterController;
}  // namespace gb::levels
namespace gb::spawning {
class ICharacterPlacement;
class ICharacterViewsProvider;
}  // namespace gb::spawning
namespace gb::ads {
struct InterstitialAdWatched;
struct RewardedAdWatched;
}  // namespace gb::ads

namespace gb::analytics {

// The game's own level and ad events, with the cars of the battle, for Firebase.
class GameAnalyticsEventRouter : public AnalyticEventsRouter {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;
    static constexpr const char* kTag = "firebase";

    void Inject(engine::di::Injector& in);
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnLevelStarted();
    void OnLevelCompleting() { SendLevelEnded("win"); }
    void OnLevelFailing() { SendLevelEnded("loose"); }
    void OnInterstitialWatched(const ads::InterstitialAdWatched& signal);
    void OnRewardedWatched(const ads::RewardedAdWatched& signal);

    // Shared by both outcomes, so what a level's end reports is built in one place.
    void SendLevelEnded(const std::string& result);
    std::string PlayerCar() const;
    std::string EnemyCars() const;

    // None of these services is owned: the class declares no destructor to release them, so they
    // must outlive the router's use of them.
    engine::di::SignalBus* signalBus_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;
    levels::ITimeCounterController* timeCounters_ = nullptr;
    spawning::ICharacterPlacement* characterPlacement_ = nullptr;
    spawning::ICharacterViewsProvider* characterViews_ = nullptr;
};

}  // namespace gb::analytics
