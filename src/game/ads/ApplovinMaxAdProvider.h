#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "game/ads/AppLovinMaxSettings.h"
#include "game/ads/IAdProvider.h"
#include "game/ads/sdk/IMaxSdk.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
}

namespace gb::ads {

// The phone's ad network through the AppLovin MAX mediation service: keeps one interstitial and
// one rewarded ad loaded (reloading after failures with a growing pause), turns the service's
// callbacks into exactly one result per show, and reports availability and revenue.
class ApplovinMaxAdProvider : public IAdProvider {
public:
    static constexpr const char* kSettingsPath = "AppLovinMaxSettings";
    static constexpr std::int32_t maxDelay = 32;

    ~ApplovinMaxAdProvider() override;
    // Settings bound in the container win over the asset (a build or a test may bind its own).
    void Inject(engine::di::Injector& in);

    void Start() override;
    bool HasRewardedVideos() override;
    bool HasInterstitialVideos() override;
    bool HasRewardedVideoAndNotCapped(const std::string&) override { return HasRewardedVideos(); }
    bool HasInterstitialAndNotCapped(const std::string&) override { return HasInterstitialVideos(); }
    tools::Event<bool>& RewardedAdAvailabilityChanged() override { return rewardedAvailabilityChanged_; }
    tools::Event<bool>& InterstitialAdAvailabilityChanged() override { return interstitialAvailabilityChanged_; }
    tools::Event<const AdRevenueInfo&>& RevenueReceived() override { return revenueReceived_; }
    engine::async::Task<AdWatchResult> ShowInterstitialAd(std::string placement) override;
    engine::async::Task<AdWatchResult> ShowRewardedAd(std::string placement) override;
    void ShowBanner() override;
    void HideBanner() override;

    // The pause before the next reload after `failures` consecutive failed loads: 2, 4, 8, 16, 32, 32... s.
    static std::int32_t ReloadDelay(std::int32_t failures);

private:
    void OnSdkInitialized();
    void SetUpInterstitials();
    void SetUpRewarded();
    void SetUpBanner();
    void LoadInterstitial();
    void LoadRewarded();
    void ScheduleReload(std::int32_t& attempts, void (ApplovinMaxAdProvider::*load)());
    engine::async::Task<AdWatchResult> BeginShow();
    void AdWatchIsOverWithResult(AdWatchResult result);
    bool IsOurs(const std::string& adUnitId, const std::string& expected, const char* kind) const;
    void RaiseInterstitialAvailability();
    void RaiseRewardedAvailability();
    void RaiseRevenue(const sdk::MaxAdInfo& adInfo, AdFormat format);

    std::shared_ptr<sdk::IMaxSdk> sdk_;
    std::shared_ptr<AppLovinMaxSettings> boundSettings_;
    std::string sdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::int32_t attemptLoadInterstitial = 0;
    std::int32_t attemptLoadRewarded = 0;
    std::optional<engine::async::TaskCompletionSource<AdWatchResult>> currentlyShownAd;
    AdWatchResult watchResult = AdWatchResult::Closed;
    // Lets a reload that comes due after this provider is gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    tools::Event<bool> rewardedAvailabilityChanged_;
    tools::Event<bool> interstitialAvailabilityChanged_;
    tools::Event<const AdRevenueInfo&> revenueReceived_;
    engine::app::Engine* engine_ = nullptr;
};

}  // namespace gb::ads
