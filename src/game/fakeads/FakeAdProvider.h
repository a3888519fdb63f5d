#pragma once
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/ads/IAdProvider.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
}
namespace gb::ui {
class FakeAdWindow;
class FakeBannerPanel;
class UiBuilder;
}  // namespace gb::ui

namespace gb::ads {

// The ad network of debug builds without a real one: after a short start-up delay every ad is
// "available", and showing one opens the fake ad window, whose buttons decide the result.
class FakeAdProvider : public IAdProvider {
public:
    static constexpr const char* kBannerTemplate = "UI/FakeBannerPanel";
    // The started instance, for debug tools that close a stuck ad.
    static FakeAdProvider* EditorInstance;

    ~FakeAdProvider() override;
    void Inject(engine::di::Injector& in);

    void Start() override;
    bool HasRewardedVideos() override { return isReady; }
    bool HasInterstitialVideos() override { return isReady; }
    bool HasRewardedVideoAndNotCapped(const std::string&) override { return isReady; }
    bool HasInterstitialAndNotCapped(const std::string&) override { return isReady; }
    tools::Event<bool>& RewardedAdAvailabilityChanged() override { return rewardedAvailabilityChanged_; }
    tools::Event<bool>& InterstitialAdAvailabilityChanged() override { return interstitialAvailabilityChanged_; }
    tools::Event<const AdRevenueInfo&>& RevenueReceived() override { return revenueReceived_; }
    engine::async::Task<AdWatchResult> ShowInterstitialAd(std::string placement) override;
    engine::async::Task<AdWatchResult> ShowRewardedAd(std::string placement) override;
    void ShowBanner() override;
    void HideBanner() override;
    // Cancels the open fake ad, which then ends Closed.
    void ForceCloseAd();

    float initDelay = 4;

private:
    engine::async::Task<AdWatchResult> Show(std::string placement, bool isRewarded);
    ui::FakeBannerPanel* BannerPanel();

    ui::UiBuilder* uiBuilder_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    bool isReady = false;
    engine::scene::Ref<ui::FakeAdWindow> window;
    engine::scene::Ref<ui::FakeBannerPanel> bannerPanel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    tools::Event<bool> rewardedAvailabilityChanged_;
    tools::Event<bool> interstitialAvailabilityChanged_;
    tools::Event<const AdRevenueInfo&> revenueReceived_;
};

}  // namespace gb::ads
