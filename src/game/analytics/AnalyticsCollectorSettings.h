#pragma once
#include <cstdint>
#include <string>

namespace gb::analytics {

// "Settings/AnalyticsCollectorSettings": where recorded events are uploaded (nowhere when the
// url is empty) and the limits of the event files.
struct AnalyticsCollectorSettings {
    static constexpr const char* kPath = "Settings/AnalyticsCollectorSettings";

    std::string url;
    std::int32_t batchSize = 50;
    // Events waiting for the collector; beyond this the oldest are dropped.
    std::int32_t maxQueuedEvents = 10000;
    // events.jsonl is moved to events.jsonl.1 when it would grow past this.
    std::int64_t maxLogBytes = 4 * 1024 * 1024;
    // The wait after a failed upload, doubled with each failure in a row up to the maximum.
    float retrySeconds = 2;
    float maxRetrySeconds = 120;
    std::int32_t timeoutMilliseconds = 10000;

    template <class V>
    static void Reflect(V& v) {
        v("url", &AnalyticsCollectorSettings::url);
        v("batchSize", &AnalyticsCollectorSettings::batchSize);
        v("maxQueuedEvents", &AnalyticsCollectorSettings::maxQueuedEvents);
        v("maxLogBytes", &AnalyticsCollectorSettings::maxLogBytes);
        v("retrySeconds", &AnalyticsCollectorSettings::retrySeconds);
        v("maxRetrySeconds", &AnalyticsCollectorSettings::maxRetrySeconds);
        v("timeoutMilliseconds", &AnalyticsCollectorSettings::timeoutMilliseconds);
    }
};

}  // namespace gb::analytics
