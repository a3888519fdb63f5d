/*
 * Pairs a placement with how its interstitial ended; Values() returns references, valid only while
 * the struct lives.
 */
#pragma once
#include <string>
#include <tuple>

#include "game/ads/AdWatchResult.h"

namespace gb::ads {

// Showing an interstitial ended.
struct InterstitialAdWatched {
    std::string placement;
    AdWatchResult result = AdWatchResult::Watched;
    auto Values() const { return std::tie(placement, result); }
};

}  // namespace gb::ads
