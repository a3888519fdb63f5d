/*
 * Writes each event as one log line: "start" with level = 3 and car = red gives "Analytics event
 * start: level = 3, car = red".
 */
#include "game/analytics/LoggingAnalyticsWrapper.h"

#include "engine/core/Log.h"

namespace gb::analytics {

void LoggingAnalyticsWrapper::SendEvent(const std::string& eventName, const Parameters& parameters) {
    std::string line = "Analytics event " + eventName;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        line += (i == 0 ? ": " : ", ") + parameters[i].first + " = " + parameters[i].second;
    engine::core::Log::Info(line);
}

}  // namespace gb::analytics
