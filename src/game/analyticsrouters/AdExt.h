#pragma once
#include <string>

#include "game/ads/AdFormat.h"
#include "game/ads/AdWatchResult.h"

namespace gb::analytics {

// The ids the publisher's ad events use.
struct AdExt {
    // "watched", "clicked", or "canceled" for every way an ad can end unseen.
    static std::string Id(ads::AdWatchResult result);
    // "interstitial", "rewarded", "banner", "mrec"; "unknown" for any other value.
    static std::string Id(ads::AdFormat format);
    static std::string PlacementId(const std::string& placement);
};

}  // namespace gb::analytics
