/*
 * Decides whether a placement must still wait, by holding the time since past watches against the
 * configured limits. IsCapped tries each special group that contains the placement and then the
 * global limit; one hit is enough.
 */
#include "game/ads/AdCapping.h"

#include <algorithm>
#include <chrono>

#include "engine/di/Container.h"
#include "game/ads/IAdsInfoProvider.h"
#include "game/ads/InterstitialConfig.h"

namespace gb::ads {
namespace {
// A capping of zero (or none) never caps, however recent the last watch.
bool Within(IAdsInfoProvider::Duration since, float cappingSeconds) {
    // The maximum stands for "never watched" and stays uncapped whatever the limit.
    if (since == IAdsInfoProvider::Duration::max()) return false;
    return std::chrono::duration<double>(since).count() < static_cast<double>(cappingSeconds);
}
}  // namespace

void AdCapping::Inject(engine::di::Injector& in) {
    in(config_)(adsInfo_);
}

bool AdCapping::IsCappedBy(const PlacementsCappingSetup& setup) const {
    auto smallest = IAdsInfoProvider::Duration::max();
    // The latest watch of any member counts for the whole group: with A seen 50 seconds ago, B 10
    // seconds ago and a capping of 30, both are capped.
    for (const auto& member : setup.PlacementsGroup)
        smallest = std::min(smallest, adsInfo_->TimeSinceLastAdWatched(member));
    return Within(smallest, setup.TimeCapping);
}

bool AdCapping::IsCapped(const std::string& placement) const {
    const GeneralInterstitialConfig rules = config_->Rules();
    for (const auto& setup : rules.SpecificCappings) {
        const auto& group = setup.PlacementsGroup;
        if (std::find(group.begin(), group.end(), placement) != group.end() && IsCappedBy(setup)) return true;
    }
    return Within(adsInfo_->TimeSinceLastAdWatched(), rules.GlobalTimeCapping);
}

}  // namespace gb::ads
