#pragma once
#include <string>
#include <vector>

#include "game/analytics/AnalyticsValue.h"

namespace gb::analytics {

// One analytics service the facade fans events out to.
class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;
    virtual const std::vector<std::string>& Tags() const = 0;
    virtual void TrackGameEvent(const std::string& eventName) = 0;
    virtual void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;

    // A recorder of the whole traffic receives every event, whatever its tag, and is told the
    // tag it was sent with.
    virtual bool RecordsEveryEvent() const { return false; }
    virtual void TrackTaggedGameEvent(const std::string& /*tag*/, const std::string& eventName,
                                      const AnalyticsParameters* parameters) {
        parameters ? TrackGameEvent(eventName, *parameters) : TrackGameEvent(eventName);
    }
};

}  // namespace gb::analytics
