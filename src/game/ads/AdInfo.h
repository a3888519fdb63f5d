#pragma once
#include <chrono>
#include <string>

#include "game/ads/AdWatchResult.h"

namespace gb::ads {

// One ad watch of this launch.
struct AdInfo {
    std::string Placement;
    std::chrono::system_clock::time_point WatchTime;
    AdWatchResult WatchResult = AdWatchResult::Watched;
};

}  // namespace gb::ads
