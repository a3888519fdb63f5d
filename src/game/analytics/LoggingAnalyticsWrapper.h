#pragma once
#include "game/analytics/IAnalyticsWrapper.h"

namespace gb::analytics {

// Writes events to the log, for builds in which no analytics service records them.
class LoggingAnalyticsWrapper : public IAnalyticsWrapper {
public:
    void SendEvent(const std::string& eventName, const Parameters& parameters) override;
};

}  // namespace gb::analytics
