/*
 * Writes each event to the log as one coloured line, with its parameters, if given, listed in
 * brackets after the name.
 */
#include "game/analytics/DebugLogAnalyticsPlatform.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace gb::analytics {

const std::vector<std::string>& DebugLogAnalyticsPlatform::Tags() const {
    static const std::vector<std::string> tags{"DebugLog", "dl"};
    return tags;
}

void DebugLogAnalyticsPlatform::TrackGameEvent(const std::string& eventName) {
    engine::core::Log::Info("Debug Analytics: <color=green>" + eventName + "</color>");
}

// An event "win" with level 3 and the text mode "easy" is logged as win: ('level' = '3','mode' =
// 'easy').
void DebugLogAnalyticsPlatform::TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    std::string pairs;
    for (const auto& [name, value] : parameters) {
        if (!pairs.empty()) pairs += ',';
        pairs += Format("'{0}' = '{1}'", name, ToText(value));
    }
    engine::core::Log::Info("Debug Analytics: <color=green>" + eventName + ": (" + pairs + ")</color>");
}

}  // namespace gb::analytics
