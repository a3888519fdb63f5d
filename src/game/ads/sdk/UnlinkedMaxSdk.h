#pragma once
#include "game/ads/sdk/IMaxSdk.h"

namespace gb::ads::sdk {

// The mediation service of a build that does not link the vendor's library (the desktop run as a
// phone platform): it never initialises, so nothing is ever ready and every show is NotAvailable.
class UnlinkedMaxSdk : public IMaxSdk {
public:
    void SetSdkInitializedCallback(std::function<void()>) override {}
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override {}
    bool IsInitialized() const override { return false; }
    void SetInterstitialCallbacks(FullscreenCallbacks) override {}
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&, const std::string&) override {}
    void SetRewardedAdCallbacks(FullscreenCallbacks) override {}
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string&, const std::string&) override {}
    void SetBannerRevenuePaidCallback(AdCallback) override {}
    void CreateBanner(const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void ShowMediationDebugger() override {}
};

}  // namespace gb::ads::sdk
