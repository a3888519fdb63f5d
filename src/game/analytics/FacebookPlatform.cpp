/*
 * Forwards events to the Facebook SDK with no value to sum; an event tracked while the SDK reports
 * itself uninitialised is dropped here, not kept for later.
 */
#include "game/analytics/FacebookPlatform.h"

namespace gb::analytics {

const std::vector<std::string>& FacebookPlatform::Tags() const {
    static const std::vector<std::string> tags{"Facebook", "fb"};
    return tags;
}

void FacebookPlatform::TrackGameEvent(const std::string& eventName) {
    if (sdk_->IsInitialized()) sdk_->LogAppEvent(eventName, std::nullopt, nullptr);
}

void FacebookPlatform::TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (sdk_->IsInitialized()) sdk_->LogAppEvent(eventName, std::nullopt, &parameters);
}

}  // namespace gb::analytics
