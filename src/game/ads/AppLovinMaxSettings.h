/*
 * Holds the mediation key and per-platform ad unit ids, and lists them by name in Reflect so that
 * a visitor can reach each field; ApplovinMaxAdProvider takes its ids through the three accessors.
 */
#pragma once
#include <string>

namespace gb::ads {

// The mediation service's key and ad unit ids (editor data at "AppLovinMaxSettings").
struct AppLovinMaxSettings {
    // An id left unset keeps this non-empty text, so a check for a missing id must compare with it
    // as well as with the empty string.
    static constexpr const char* kDummyId = "replace_dummy_id";

    std::string SdkKey;
    std::string IosInterstitialAdUnitId = kDummyId;
    std::string IosRewardedAdUnitId = kDummyId;
    std::string IosBannerAdUnitId = kDummyId;
    std::string AndroidInterstitialAdUnitId = kDummyId;
    std::string AndroidRewardedAdUnitId = kDummyId;
    std::string AndroidBannerAdUnitId = kDummyId;

    // These accessors return the Android ids, the same three that
    // ApplovinMaxAdsInstaller::Validate checks.
    const std::string& InterstitialAdUnitId() const { return AndroidInterstitialAdUnitId; }
    const std::string& RewardedAdUnitId() const { return AndroidRewardedAdUnitId; }
    const std::string& BannerAdUnitId() const { return AndroidBannerAdUnitId; }

    template <class V>
    static void Reflect(V& v) {
        v("SdkKey", &AppLovinMaxSettings::SdkKey);
        v("IosInterstitialAdUnitId", &AppLovinMaxSettings::IosInterstitialAdUnitId);
        v("IosRewardedAdUnitId", &AppLovinMaxSettings::IosRewardedAdUnitId);
        v("IosBannerAdUnitId", &AppLovinMaxSettings::IosBannerAdUnitId);
        v("AndroidInterstitialAdUnitId", &AppLovinMaxSettings::AndroidInterstitialAdUnitId);
        v("AndroidRewardedAdUnitId", &AppLovinMaxSettings::AndroidRewardedAdUnitId);
        v("AndroidBannerAdUnitId", &AppLovinMaxSettings::AndroidBannerAdUnitId);
    }
};

}  // namespace gb::ads
