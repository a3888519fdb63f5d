/*
 * Turns ad results, formats and placement names into lower-case ids.
 */
#include "game/analyticsrouters/AdExt.h"

#include <algorithm>
#include <cctype>

namespace gb::analytics {

std::string AdExt::Id(ads::AdWatchResult result) {
    switch (result) {
        case ads::AdWatchResult::Watched:
            return "watched";
        case ads::AdWatchResult::Clicked:
            return "clicked";
        // A newly added result lands here and is reported as "canceled" until it gets its own
        // case.
        default:
            return "canceled";
    }
}

std::string AdExt::Id(ads::AdFormat format) {
    switch (format) {
        case ads::AdFormat::Interstitial:
            return "interstitial";
        case ads::AdFormat::Rewarded:
            return "rewarded";
        case ads::AdFormat::Banner:
            return "banner";
        case ads::AdFormat::Mrec:
            return "mrec";
    }
    // The switch has no default, so compilers can warn when a new format lacks a case.
    return "unknown";
}

std::string AdExt::PlacementId(const std::string& placement) {
    std::string id = placement;
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
}

}  // namespace gb::analytics
