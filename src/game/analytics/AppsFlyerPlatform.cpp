/*
 * Forwards game events to the AppsFlyer SDK, dropping the one excluded name in both overloads
 * before the SDK is called.
 */
#include "game/analytics/AppsFlyerPlatform.h"

namespace gb::analytics {

const std::vector<std::string>& AppsFlyerPlatform::Tags() const {
    static const std::vector<std::string> tags{"af", "appsflyer"};
    return tags;
}

void AppsFlyerPlatform::TrackGameEvent(const std::string& eventName) {
    if (eventName == kNeverSent) return;
    sdk_->SendEvent(eventName, {});
}

void AppsFlyerPlatform::TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (eventName == kNeverSent) return;
    // The SDK takes text pairs, so each value goes through ToText; the parameters keep their order
    // and any repeated names.
    std::vector<std::pair<std::string, std::string>> values;
    values.reserve(parameters.size());
    for (const auto& [name, value] : parameters) values.emplace_back(name, ToText(value));
    sdk_->SendEvent(eventName, values);
}

}  // namespace gb::analytics
