#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/ads/AdFormat.h"
#include "game/analyticsrouters/LevelEventFacts.h"
#include "game/analyticsrouters/TaggedEventsRouter.h"
#include "game/tools/Event.h"
#include "game/tools/PauseTracker.h"
#include "game/tools/PlayerPrefsStoredValue.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class SignalBus;
}
namespace gb::levels {
class ILevelProvider;
class IAttemptProvider;
class ILevelStateProvider;
class ITimeCounterController;
}  // namespace gb::levels
namespace gb::flow {
class GameStartedAwaiter;
}
namespace gb::spawning {
class ICharacterPlacement;
class ICharacterViewsProvider;
}  // namespace gb::spawning
namespace gb::ads {
struct InterstitialAdRequested;
struct InterstitialAdStarted;
struct InterstitialAdWatched;
struct RewardedAdRequested;
struct RewardedAdStarted;
struct RewardedAdWatched;
}  // namespace gb::ads

namespace gb::analytics {

// The publisher's level and ad events, in its naming scheme, each sent to Firebase and then
// to AppMetrica. A level interrupted by the application going to the background may never
// report its finish in this session; it is then sent once at the start of the next one.
class PublisherEventsRouter : public TaggedEventsRouter {
public:
    static constexpr const char* kShouldSendLevelFinishKey = "should_send_level_finish";

    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    AnalyticsTagsRouterMode RouterMode() const override { return AnalyticsTagsRouterMode::Specific; }
    std::optional<std::vector<std::string>> SpecifiedTags() const override {
        return std::vector<std::string>{"firebase", "appmetrica"};
    }
    void Subscribe() override;
    void Unsubscribe() override;

    // The application paused (or resumed): a level still being played may finish unreported.
    void CheckSendLevelFinish(bool isPaused);
    // At the start of a session: the finish the previous one could not report, if any.
    void TrySendLevelFinish();

private:
    void OnLevelStarted();
    void OnLevelCompleting();
    void SendLevelFinish();
    tools::PlayerPrefsStoredValue<bool>& ShouldSendLevelFinish();
    void OnInterstitialRequested(const ads::InterstitialAdRequested& signal);
    void OnRewardedRequested(const ads::RewardedAdRequested& signal);
    void OnInterstitialStarted(const ads::InterstitialAdStarted& signal);
    void OnRewardedStarted(const ads::RewardedAdStarted& signal);
    void OnInterstitialWatched(const ads::InterstitialAdWatched& signal);
    void OnRewardedWatched(const ads::RewardedAdWatched& signal);

    AnalyticsParameters LevelParameters() const;
    void SendAdAvailable(ads::AdFormat format, const std::string& placement, bool isAdAvailable);
    void SendAdStarted(ads::AdFormat format, const std::string& placement);
    void SendAdWatched(ads::AdFormat format, const std::string& placement, const std::string& result);
    bool Connected() const;

    engine::di::SignalBus* signalBus_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;
    levels::IAttemptProvider* attemptProvider_ = nullptr;
    levels::ITimeCounterController* timeCounters_ = nullptr;
    spawning::ICharacterPlacement* characterPlacement_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    spawning::ICharacterViewsProvider* characterViews_ = nullptr;
    levels::ILevelStateProvider* levelState_ = nullptr;
    engine::scene::Ref<tools::PauseTracker> pauseTracker_;
    tools::Event<bool>::Token pauseSubscription_ = 0;
    flow::GameStartedAwaiter* gameStarted_ = nullptr;
    std::optional<tools::PlayerPrefsStoredValue<bool>> shouldSendLevelFinish_;
    // Set while subscribed: the start-of-session check may come after Unsubscribe.
    std::shared_ptr<bool> subscribed_ = std::make_shared<bool>(false);
};

}  // namespace gb::analytics
