/*
 * Declares the record of ad watches: each result is registered with its placement, and the time
 * elapsed can then be asked across all placements or for a single one.
 */
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "game/ads/AdInfo.h"

namespace gb::ads {

// The ad watches of this launch, newest first.
class IAdsInfoProvider {
public:
    using Duration = std::chrono::system_clock::duration;
    virtual ~IAdsInfoProvider() = default;
    virtual void RegisterAdWatch(const std::string& placement, AdWatchResult result) = 0;
    virtual Duration TimeSinceLastAdWatched() const = 0;
    virtual Duration TimeSinceLastAdWatched(const std::string& placement) const = 0;
    virtual const std::vector<AdInfo>& AdInfos() const = 0;
};

}  // namespace gb::ads
