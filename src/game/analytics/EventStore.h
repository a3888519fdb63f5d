#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/analytics/AnalyticsCollectorSettings.h"
#include "game/analytics/EventRecord.h"

namespace gb::analytics {

// Records events on disk and uploads them to a collector, all on a worker thread of its own:
// Add only queues the record in memory, so no frame ever waits for a file or the network.
// Every event is appended as a JSON line to "analytics/events.jsonl" (moved to ".1" at the
// size limit). With a collector, events also wait in "analytics/upload_queue.jsonl" until a
// POST of a batch (a JSON array, oldest first) is answered with success; the queue survives
// restarts and offline periods, failed uploads are retried after a growing wait, and at the
// queue's cap the oldest events are dropped with a warning. An upload still running when the
// store is destroyed is abandoned; its batch stays queued and goes out again next time.
class EventStore {
public:
    static constexpr const char* kFolder = "analytics";
    static constexpr const char* kLogFile = "events.jsonl";
    static constexpr const char* kQueueFile = "upload_queue.jsonl";

    struct Status {
        std::int64_t written = 0;        // lines appended to the event log
        std::int64_t uploaded = 0;       // events the collector accepted
        std::int64_t failedUploads = 0;  // batches that did not get through
        std::int64_t dropped = 0;        // events dropped from a full queue
        std::size_t queued = 0;          // events waiting for the collector (in memory too)
        bool uploading = false;          // a batch is on its way
    };

    EventStore(std::filesystem::path dataDirectory, AnalyticsCollectorSettings settings);
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    void Add(EventRecord record);
    Status CurrentStatus() const;
    bool HasCollector() const;
    // Waits (for tests and tools, never in a frame) until `done` holds or the limit passed.
    bool WaitFor(const std::function<bool(const Status&)>& done, std::chrono::milliseconds limit) const;

    // The collector the command line names, in place of the settings' address.
    static void SetCollectorUrlOverride(std::string url);
    static const std::string& CollectorUrlOverride();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace gb::analytics
