#pragma once
#include "game/analytics/IAnalyticsPlatform.h"

namespace gb::analytics {

// Debug builds: every event, whatever its tag, as a log line.
class DebugLogAnalyticsPlatform : public IAnalyticsPlatform {
public:
    const std::vector<std::string>& Tags() const override;
    void TrackGameEvent(const std::string& eventName) override;
    void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
};

}  // namespace gb::analytics
