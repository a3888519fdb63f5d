/*
 * Sends an event according to the mode the derived class reports: one untagged call for All, one
 * call per listed tag for Specific, otherwise none. Both public overloads end in Send, where a
 * null pointer means an event without parameters.
 */
#include "game/analyticsrouters/TaggedEventsRouter.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace gb::analytics {

void TaggedEventsRouter::TrackGameEvent(const std::string& eventName) {
    Send(eventName, nullptr);
}

void TaggedEventsRouter::TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    Send(eventName, &parameters);
}

void TaggedEventsRouter::Send(const std::string& eventName, const AnalyticsParameters* parameters) {
    // Mode and tags are asked for on each send, so an override may change its answer between
    // events.
    const AnalyticsTagsRouterMode mode = RouterMode();
    if (mode == AnalyticsTagsRouterMode::All) {
        parameters ? analytics->TrackGameEvent(eventName, *parameters) : analytics->TrackGameEvent(eventName);
        return;
    }
    const auto tags = SpecifiedTags();
    if (mode != AnalyticsTagsRouterMode::Specific || !tags) return;
    // The warning does not end the call; the loop below simply finds no tag and sends nothing.
    if (tags->empty()) engine::core::Log::Warning(Format("Router mode set to {0}, but any tags were specified!", mode));
    for (const auto& tag : *tags) {
        parameters ? analytics->TrackGameEventWithTag(tag, eventName, *parameters)
                   : analytics->TrackGameEventWithTag(tag, eventName);
    }
}

}  // namespace gb::analytics
