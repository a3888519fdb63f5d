#pragma once
#include <string>
#include <tuple>

namespace gb::ads {

// A rewarded ad is about to be asked for; whether the network has one ready.
struct RewardedAdRequested {
    std::string placement;
    bool isAdAvailable = false;
    auto Values() const { return std::tie(placement, isAdAvailable); }
};

}  // namespace gb::ads
