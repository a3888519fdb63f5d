#pragma once
#include <string>
#include <tuple>

#include "game/ads/AdWatchResult.h"

namespace gb::ads {

// Showing a rewarded ad ended.
struct RewardedAdWatched {
    std::string placement;
    AdWatchResult result = AdWatchResult::Watched;
    auto Values() const { return std::tie(placement, result); }
};

}  // namespace gb::ads
