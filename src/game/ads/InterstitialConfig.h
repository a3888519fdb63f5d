#pragma once
#include <optional>

#include "game/ads/GeneralInterstitialConfig.h"
#include "game/configs/IPostProcessable.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::ads {

class IInterstitialsAvailabilityController;

// The interstitial rules, filled by the configuration module at start-up.
class InterstitialConfig : public configs::IPostProcessable {
public:
    std::optional<GeneralInterstitialConfig> General;

    template <class Table>
    static void ConfigProperties(Table& t) {
        t.Json("General", &InterstitialConfig::General, {.Key = "interstitial"});
    }

    // The availability controller comes with the advertising module; without it there is
    // nothing to switch.
    void Inject(engine::di::Injector& in);

    // Without "interstitial" the advertising rules are unknown: the filling stops here, loudly.
    // Values that make no sense (negative seconds or levels, a placement listed twice in a group)
    // are named in the log and corrected; then the configured on/off switch is applied.
    void PostProcess() override;

    // The rules in force: the filled ones, or the defaults before the filling.
    GeneralInterstitialConfig Rules() const { return General.value_or(GeneralInterstitialConfig{}); }

private:
    IInterstitialsAvailabilityController* availability_ = nullptr;
};

}  // namespace gb::ads
