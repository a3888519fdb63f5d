#pragma once
#include <string>

#include "game/analytics/AnalyticsValue.h"

namespace gb::analytics::sdk {

// The calls of the AppMetrica service (its shared instance) the game relies on.
class IAppMetricaSdk {
public:
    virtual ~IAppMetricaSdk() = default;
    virtual void ReportEvent(const std::string& name) = 0;
    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SendEventsBuffer() = 0;
};

}  // namespace gb::analytics::sdk
