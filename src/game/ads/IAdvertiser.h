#pragma once
#include <cstdint>

#include "game/ads/IAdEventTracker.h"

namespace gb::ads {

// The game's one door to ads.
class IAdvertiser : public IAdEventTracker {
public:
    using IAdEventTracker::HasInterstitialAndNotCapped;
    // Whether an interstitial may be shown at this level: the level threshold first, then capping.
    virtual bool HasInterstitialAndNotCapped(const std::string& placement, std::int32_t level) = 0;
};

}  // namespace gb::ads
