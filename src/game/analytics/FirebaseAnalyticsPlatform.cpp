/*
 * Converts the game's parameters into the three value types the Firebase interface takes, keeping
 * their iteration order, and logs the event with them.
 */
#include "game/analytics/FirebaseAnalyticsPlatform.h"

namespace gb::analytics {

const std::vector<std::string>& FirebaseAnalyticsPlatform::Tags() const {
    static const std::vector<std::string> tags{"firebase", "fr"};
    return tags;
}

void FirebaseAnalyticsPlatform::TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    std::vector<sdk::IFirebaseAnalyticsSdk::Parameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        std::visit(
            [&, &name = name](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The bool case has to stand before the integral one: std::is_integral is true for
                // bool, so a flag would otherwise be sent as a number. An int 3 becomes a 64-bit
                // 3, and a float 0.5 becomes the double 0.5.
                if constexpr (std::is_same_v<V, std::string>)
                    converted.emplace_back(name, v);
                else if constexpr (std::is_same_v<V, bool>)
                    converted.emplace_back(name, ToText(v));
                else if constexpr (std::is_integral_v<V>)
                    converted.emplace_back(name, static_cast<std::int64_t>(v));
                else
                    converted.emplace_back(name, static_cast<double>(v));
            },
            value);
    }
    sdk_->LogEvent(eventName, converted);
}

}  // namespace gb::analytics
