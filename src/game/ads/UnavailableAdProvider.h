#pragma once
#include "game/ads/IAdProvider.h"

namespace gb::ads {

// The ad network of a build that has none (a release desktop build): nothing is ever available,
// every show ends NotAvailable at once, so the game's flow simply goes on.
class UnavailableAdProvider : public IAdProvider {
public:
    void Start() override {}
    bool HasRewardedVideos() override { return false; }
    bool HasInterstitialVideos() override { return false; }
    bool HasRewardedVideoAndNotCapped(const std::string&) override { return false; }
    bool HasInterstitialAndNotCapped(const std::string&) override { return false; }
    tools::Event<bool>& RewardedAdAvailabilityChanged() override { return rewardedAvailabilityChanged_; }
    tools::Event<bool>& InterstitialAdAvailabilityChanged() override { return interstitialAvailabilityChanged_; }
    tools::Event<const AdRevenueInfo&>& RevenueReceived() override { return revenueReceived_; }
    engine::async::Task<AdWatchResult> ShowInterstitialAd(std::string) override {
        return engine::async::Task<AdWatchResult>::FromResult(AdWatchResult::NotAvailable);
    }
    engine::async::Task<AdWatchResult> ShowRewardedAd(std::string) override {
        return engine::async::Task<AdWatchResult>::FromResult(AdWatchResult::NotAvailable);
    }
    void ShowBanner() override {}
    void HideBanner() override {}

private:
    tools::Event<bool> rewardedAvailabilityChanged_;
    tools::Event<bool> interstitialAvailabilityChanged_;
    tools::Event<const AdRevenueInfo&> revenueReceived_;
};

}  // namespace gb::ads
