#pragma once
#include <string>
#include <tuple>

namespace gb::ads {

// The network was asked to show an interstitial.
struct InterstitialAdStarted {
    std::string placement;
    auto Values() const { return std::tie(placement); }
};

}  // namespace gb::ads
