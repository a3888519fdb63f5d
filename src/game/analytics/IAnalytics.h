#pragma once
#include <string>

#include "game/analytics/AnalyticsValue.h"

namespace gb::analytics {

// Where game code reports named events. A tagged event goes only to the platforms carrying
// the tag (an empty tag means every platform).
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void TrackGameEvent(const std::string& eventName) = 0;
    virtual void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual void TrackGameEventWithTag(const std::string& tag, const std::string& eventName) = 0;
    virtual void TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                                       const AnalyticsParameters& parameters) = 0;
};

}  // namespace gb::analytics
