/*
 * Corrects the filled interstitial rules in place, then hands the on/off switch to the
 * availability controller. Inject has to run before PostProcess, because availability_ is null
 * until then and the switch would be skipped. Bad numbers become 0 and repeated placements are
 * removed, each with a log line, whereas absent rules throw.
 */
#include "game/ads/InterstitialConfig.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/ads/IInterstitialsAvailabilityController.h"

namespace gb::ads {
using engine::core::Log;

namespace {
void NotNegative(float& seconds, const std::string& what) {
    if (seconds >= 0) return;  // also false for NaN, which is treated like any other bad value
    Log::Error("Interstitial config: " + what + " is " + std::to_string(seconds) + " seconds; using 0 (no capping)");
    seconds = 0;
}

// Keeps the first occurrence of each placement in the original order: {A, B, A} becomes {A, B} and
// one error is logged.
void WithoutRepeats(std::vector<std::string>& group) {
    std::vector<std::string> distinct;
    for (auto& placement : group) {
        if (std::find(distinct.begin(), distinct.end(), placement) == distinct.end()) {
            distinct.push_back(placement);
            continue;
        }
        Log::Error("Interstitial config: placement \"" + placement + "\" is listed twice in one capping group");
    }
    group = std::move(distinct);
}
}  // namespace

void InterstitialConfig::Inject(engine::di::Injector& in) {
    in.Optional()(availability_);
}

void InterstitialConfig::PostProcess() {
    if (!General) throw NullReferenceError("InterstitialConfig.General was not filled from \"interstitial\"");
    // A reference, so the corrections below land in General itself and later Rules() calls return
    // them.
    auto& rules = *General;
    if (rules.LevelToShowAd < 0) {
        Log::Error("Interstitial config: LevelToShowAd is " + std::to_string(rules.LevelToShowAd) + "; using 0");
        rules.LevelToShowAd = 0;
    }
    NotNegative(rules.GlobalTimeCapping, "GlobalTimeCapping");
    for (auto& setup : rules.SpecificCappings) {
        NotNegative(setup.TimeCapping, "TimeCapping of a capping group");
        WithoutRepeats(setup.PlacementsGroup);
    }
    if (availability_) availability_->ApplyDefault(rules.InterstitialsEnabled);
}

}  // namespace gb::ads
