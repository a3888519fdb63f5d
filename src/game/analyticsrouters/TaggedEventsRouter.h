#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/analyticsrouters/AnalyticEventsRouter.h"
#include "game/analyticsrouters/AnalyticsTagsRouterMode.h"

namespace gb::analytics {

// A router whose events go to every platform, to each of a list of tags in turn, or nowhere.
class TaggedEventsRouter : public AnalyticEventsRouter {
public:
    virtual AnalyticsTagsRouterMode RouterMode() const { return AnalyticsTagsRouterMode::All; }
    // No list at all sends nothing in the specific mode; an empty list is a set-up mistake.
    virtual std::optional<std::vector<std::string>> SpecifiedTags() const { return std::nullopt; }

    void TrackGameEvent(const std::string& eventName);
    void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters);

private:
    void Send(const std::string& eventName, const AnalyticsParameters* parameters);
};

}  // namespace gb::analytics
