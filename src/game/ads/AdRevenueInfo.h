#pragma once
#include <string>

#include "game/ads/AdFormat.h"

namespace gb::ads {

// What one paid impression earned, as the ad network reports it.
struct AdRevenueInfo {
    std::string Network;
    std::string Source;
    std::string Placement;
    std::string AdNetworkPlacement;
    std::string AdUnitId;
    std::string CreativeId;
    ads::AdFormat AdFormat = ads::AdFormat::Interstitial;
    std::string Currency;
    double Value = 0;
};

}  // namespace gb::ads
