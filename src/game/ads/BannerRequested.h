#pragma once
#include <string>
#include <tuple>

namespace gb::ads {

// The banner was asked for; whether ads are allowed to show it.
struct BannerRequested {
    std::string placement;
    bool isAdAvailable = false;
    auto Values() const { return std::tie(placement, isAdAvailable); }
};

}  // namespace gb::ads
