#pragma once
#include <optional>

#include "engine/core/Error.h"
#include "game/ads/GeneralInterstitialConfig.h"
#include "game/configs/IPostProcessable.h"

namespace gb::ads {

// The interstitial rules, filled by the configuration module at start-up.
class InterstitialConfig : public configs::IPostProcessable {
public:
    std::optional<GeneralInterstitialConfig> General;

    template <class Table>
    static void ConfigProperties(Table& t) {
        t.Json("General", &InterstitialConfig::General, {.Key = "interstitial"});
    }

    // Without "interstitial" the advertising rules are unknown: the filling stops here, loudly.
    void PostProcess() override {
        if (!General) throw NullReferenceError("InterstitialConfig.General was not filled from \"interstitial\"");
    }
};

}  // namespace gb::ads
