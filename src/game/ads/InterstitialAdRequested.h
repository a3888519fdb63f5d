#pragma once
#include <string>
#include <tuple>

namespace gb::ads {

// An interstitial is about to be asked for; whether the network has one ready.
struct InterstitialAdRequested {
    std::string placement;
    bool isAdAvailable = false;
    auto Values() const { return std::tie(placement, isAdAvailable); }
};

}  // namespace gb::ads
