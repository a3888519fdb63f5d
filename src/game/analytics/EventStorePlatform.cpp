/*
 * Stamps each tracked event with the current UTC time and queues it in the event store; a null
 * parameter pointer is recorded as an empty set.
 */
#include "game/analytics/EventStorePlatform.h"

namespace gb::analytics {

const std::vector<std::string>& EventStorePlatform::Tags() const {
    static const std::vector<std::string> tags{"EventStore", "es"};
    return tags;
}

void EventStorePlatform::TrackTaggedGameEvent(const std::string& tag, const std::string& eventName,
                                              const AnalyticsParameters* parameters) {
    store_->Add({engine::serial::UtcDateTime::Now(), tag, eventName, parameters ? *parameters : AnalyticsParameters{}});
}

}  // namespace gb::analytics
