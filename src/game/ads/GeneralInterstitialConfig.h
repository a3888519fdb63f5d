#pragma once
#include <cstdint>
#include <vector>

#include "game/ads/PlacementsCappingSetup.h"

namespace gb::ads {

// The "interstitial" configuration value: whether interstitials are shown, from which level on,
// and how often (seconds between ads, globally and per group of placements).
struct GeneralInterstitialConfig {
    bool InterstitialsEnabled = true;
    std::int32_t LevelToShowAd = 0;
    float GlobalTimeCapping = 0;
    std::vector<PlacementsCappingSetup> SpecificCappings;

    template <class V>
    static void Reflect(V& v) {
        v("InterstitialsEnabled", &GeneralInterstitialConfig::InterstitialsEnabled);
        v("LevelToShowAd", &GeneralInterstitialConfig::LevelToShowAd);
        v("GlobalTimeCapping", &GeneralInterstitialConfig::GlobalTimeCapping);
        v("SpecificCappings", &GeneralInterstitialConfig::SpecificCappings);
    }
};

}  // namespace gb::ads
