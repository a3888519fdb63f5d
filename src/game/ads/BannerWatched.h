#pragma once
#include <string>
#include <tuple>

namespace gb::ads {

// The banner is on screen (it counts as seen at once).
struct BannerWatched {
    std::string placement;
    auto Values() const { return std::tie(placement); }
};

}  // namespace gb::ads
