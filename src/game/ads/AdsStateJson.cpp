/*
 * Builds a JSON snapshot of the ads state from the advertiser and the watch history; if either is
 * not bound, the whole answer is null.
 */
#include "game/ads/AdsStateJson.h"

#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "game/ads/Advertiser.h"
#include "game/ads/IAdsInfoProvider.h"

namespace gb::ads {

nlohmann::json AdsStateJson(engine::di::Container& app) {
    auto* advertiser = app.TryResolve<Advertiser>();
    auto* adsInfo = app.TryResolve<IAdsInfoProvider>();
    if (!advertiser || !adsInfo) return nullptr;
    // Created as an array so that an empty history is written as [] and not as null.
    nlohmann::json history = nlohmann::json::array();
    for (const auto& info : adsInfo->AdInfos())
        history.push_back({{"placement", info.Placement}, {"result", EnumToString(info.WatchResult)}});
    // Taken by reference so that typeid names the concrete provider, not the interface.
    const IAdProvider& provider = advertiser->Provider();
    return {{"provider", TypeNameOf(typeid(provider))}, {"history", history}, {"muted", advertiser->IsMuted()}};
}

}  // namespace gb::ads
