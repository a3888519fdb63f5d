#pragma once
#include <string>

#include "engine/serial/UtcDateTime.h"
#include "game/analytics/AnalyticsValue.h"

namespace gb::analytics {

// One event as the facade sent it.
struct EventRecord {
    engine::serial::UtcDateTime time;
    std::string tag;
    std::string name;
    AnalyticsParameters parameters;

    // {"time": ISO 8601 UTC, "tag", "event", "parameters": {name: value, in order}} on one line.
    std::string ToJsonLine() const;
};

}  // namespace gb::analytics
