/*
 * Reports events to AppMetrica and flushes the SDK's buffer after the few names that must not
 * wait. Only the overload without parameters also writes a log line.
 */
#include "game/analytics/YandexMetricaAnalyticsPlatform.h"

#include "engine/core/Log.h"

namespace gb::analytics {

const std::vector<std::string>& YandexMetricaAnalyticsPlatform::Tags() const {
    static const std::vector<std::string> tags{"appmetrica", "am"};
    return tags;
}

void YandexMetricaAnalyticsPlatform::TrackGameEvent(const std::string& eventName) {
    engine::core::Log::Info("AppMetrica report event " + eventName);
    sdk_->ReportEvent(eventName);
    // The flush comes after the report, so that it covers this event too.
    SendAtOnceIfUrgent(eventName);
}

void YandexMetricaAnalyticsPlatform::TrackGameEvent(const std::string& eventName,
                                                    const AnalyticsParameters& parameters) {
    sdk_->ReportEvent(eventName, parameters);
    SendAtOnceIfUrgent(eventName);
}

void YandexMetricaAnalyticsPlatform::SendAtOnceIfUrgent(const std::string& eventName) {
    // Names are compared exactly, case included: "level_start" triggers the flush, "LevelStarted"
    // does not.
    if (eventName == "level_start" || eventName == "level_finish" || eventName == "tutorial") sdk_->SendEventsBuffer();
}

}  // namespace gb::analytics
