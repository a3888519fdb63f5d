#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/ads/AdFormat.h"
#include "game/analyticsrouters/LevelEventFacts.h"
#include "game/analyticsrouters/TaggedEventsRouter.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class SignalBus;
}
namespace gb::levels {
class ILevelProvider;
class IAttemptProvider;
class ITimeCounterController;
}  // namespace gb::levels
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
// to AppMetrica.
class PublisherEventsRouter : public TaggedEventsRouter {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    AnalyticsTagsRouterMode RouterMode() const override { return AnalyticsTagsRouterMode::Specific; }
    std::optional<std::vector<std::string>> SpecifiedTags() const override {
        return std::vector<std::string>{"firebase", "appmetrica"};
    }
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnLevelStarted();
    void OnLevelCompleting();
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
};

}  // namespace gb::analytics
