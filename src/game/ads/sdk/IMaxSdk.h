#pragma once
#include <functional>
#include <string>

#include "game/ads/sdk/MaxAdInfo.h"

namespace gb::ads::sdk {

// The calls of the AppLovin MAX mediation service the game relies on, and nothing more. The
// phone build binds the vendor's library behind it.
class IMaxSdk {
public:
    using AdCallback = std::function<void(const std::string& adUnitId, const MaxAdInfo& adInfo)>;
    using ErrorCallback = std::function<void(const std::string& adUnitId, const MaxErrorInfo& error)>;
    using DisplayErrorCallback =
        std::function<void(const std::string& adUnitId, const MaxErrorInfo& error, const MaxAdInfo& adInfo)>;

    // The callbacks of one kind of full-screen ad; rewarded ads also use displayed and receivedReward.
    struct FullscreenCallbacks {
        AdCallback loaded;
        ErrorCallback loadFailed;
        DisplayErrorCallback displayFailed;
        AdCallback hidden;
        AdCallback clicked;
        AdCallback revenuePaid;
        AdCallback displayed;
        AdCallback receivedReward;
    };

    virtual ~IMaxSdk() = default;

    virtual void SetSdkInitializedCallback(std::function<void()> onInitialized) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetInterstitialCallbacks(FullscreenCallbacks callbacks) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void SetRewardedAdCallbacks(FullscreenCallbacks callbacks) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void SetBannerRevenuePaidCallback(AdCallback onRevenuePaid) = 0;
    // At the bottom centre of the screen.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;
};

}  // namespace gb::ads::sdk
