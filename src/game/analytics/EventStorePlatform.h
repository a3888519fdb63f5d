#pragma once
#include <memory>

#include "game/analytics/EventStore.h"
#include "game/analytics/IAnalyticsPlatform.h"

namespace gb::analytics {

// The facade's whole traffic, each event with its tag and the time it was sent, handed to the
// event store. Sending only queues the event.
class EventStorePlatform : public IAnalyticsPlatform {
public:
    explicit EventStorePlatform(std::shared_ptr<EventStore> store) : store_(std::move(store)) {}

    const std::vector<std::string>& Tags() const override;
    bool RecordsEveryEvent() const override { return true; }
    void TrackGameEvent(const std::string& eventName) override { TrackTaggedGameEvent({}, eventName, nullptr); }
    void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
        TrackTaggedGameEvent({}, eventName, &parameters);
    }
    void TrackTaggedGameEvent(const std::string& tag, const std::string& eventName,
                              const AnalyticsParameters* parameters) override;

    EventStore& Store() { return *store_; }

private:
    std::shared_ptr<EventStore> store_;
};

}  // namespace gb::analytics
