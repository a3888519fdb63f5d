#pragma once
#include <string>
#include <tuple>

namespace gb::ads {

// The network was told to show the banner.
struct BannerStarted {
    std::string placement;
    auto Values() const { return std::tie(placement); }
};

}  // namespace gb::ads
