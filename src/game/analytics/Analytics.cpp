/*
 * Delivers game events to the analytics platforms found in the container. The public tracking
 * methods all end in Send, which checks the event name, cleans the parameters if necessary and
 * offers the event to each platform whose tags accept it. Inject must come before Initialize,
 * since Initialize empties the platform list inside a test lab and a later Inject would fill it
 * again.
 */
#include "game/analytics/Analytics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/analytics/TestLabDetector.h"

namespace gb::analytics {
using engine::core::Log;

namespace {

// Only the float and double alternatives can hold NaN or infinity, so other kinds of value pass.
bool IsFinite(const AnalyticsValue& value) {
    if (auto* f = std::get_if<float>(&value)) return std::isfinite(*f);
    if (auto* d = std::get_if<double>(&value)) return std::isfinite(*d);
    return true;
}

// The limit is inclusive: a name of size 40 passes, one of size 41 does not. Event names and
// parameter names share this rule.
bool IsUsableName(const std::string& name) {
    return !name.empty() && name.size() <= Analytics::kMaxNameLength;
}

// What the services can take: parameters with a usable name and a finite value, texts cut to
// the services' length. A bad parameter is dropped; the event keeps the others.
AnalyticsParameters Sanitized(const std::string& eventName, const AnalyticsParameters& parameters) {
    AnalyticsParameters clean;
    clean.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        if (!IsUsableName(name)) {
            Log::Warning("Analytics event " + eventName + ": parameter name '" +
                         name.substr(0, Analytics::kMaxNameLength) + "' is empty or longer than " +
                         std::to_string(Analytics::kMaxNameLength) + " characters; the parameter is dropped");
            continue;
        }
        if (!IsFinite(value)) {
            Log::Warning("Analytics event " + eventName + ": parameter " + name +
                         " is not a finite number; the parameter is dropped");
            continue;
        }
        // Null when the value holds another type, so numbers skip the length check and are copied
        // unchanged.
        auto* text = std::get_if<std::string>(&value);
        if (text && text->size() > Analytics::kMaxTextLength) {
            Log::Warning("Analytics event " + eventName + ": parameter " + name + " is longer than " +
                         std::to_string(Analytics::kMaxTextLength) + " characters; it is cut");
            clean.emplace_back(name, text->substr(0, Analytics::kMaxTextLength));
            continue;
        }
        clean.emplace_back(name, value);
    }
    return clean;
}

// Lets an event with nothing to correct go out without copying its parameters. The conditions must
// match those in Sanitized: a check added only there would never run for parameters that pass
// here.
bool NeedsCleaning(const AnalyticsParameters& parameters) {
    return std::any_of(parameters.begin(), parameters.end(), [](const auto& p) {
        auto* text = std::get_if<std::string>(&p.second);
        return !IsUsableName(p.first) || !IsFinite(p.second) || (text && text->size() > Analytics::kMaxTextLength);
    });
}

}  // namespace

void Analytics::Inject(engine::di::Injector& in) {
    platforms_ = in.container().ResolveAll<IAnalyticsPlatform>();
}

void Analytics::Initialize() {
    TestLabDetector::Detect();
    if (TestLabDetector::IsRunningInTestLab()) platforms_.clear();
}

// An untagged event goes to every platform. A tagged one needs a platform that records everything,
// lists that tag or lists "DebugLog": with tags {"A"}, an event tagged "B" is refused, but with
// {"A", "DebugLog"} it is accepted.
bool Analytics::ShouldSend(const IAnalyticsPlatform& platform, const std::string& tag) {
    if (tag.empty() || platform.RecordsEveryEvent()) return true;
    const auto& tags = platform.Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end() ||
           std::find(tags.begin(), tags.end(), "DebugLog") != tags.end();
}

void Analytics::TrackGameEvent(const std::string& eventName) {
    // The null pointer tells platforms that no parameters were given, which differs from passing
    // an empty list.
    Send({}, eventName, nullptr);
}

void Analytics::TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    Send({}, eventName, &parameters);
}

void Analytics::TrackGameEventWithTag(const std::string& tag, const std::string& eventName) {
    Send(tag, eventName, nullptr);
}

void Analytics::TrackGameEventWithTag(const std::string& tag, const std::string& eventName,
                                      const AnalyticsParameters& parameters) {
    Send(tag, eventName, &parameters);
}

// Rebuilds the wrapper's parameters as AnalyticsParameters in the same order, then sends them
// untagged, so they get the same checks as other events.
void Analytics::SendEvent(const std::string& eventName, const IAnalyticsWrapper::Parameters& parameters) {
    AnalyticsParameters values;
    values.reserve(parameters.size());
    for (const auto& [name, value] : parameters) values.emplace_back(name, value);
    TrackGameEvent(eventName, values);
}

void Analytics::Send(const std::string& tag, const std::string& eventName, const AnalyticsParameters* parameters) {
    if (platforms_.empty()) {
        Log::Warning("No analytics platforms connected");
        return;
    }
    // A nameless or over-long event cannot be told apart downstream: it is dropped whole.
    if (!IsUsableName(eventName)) {
        Log::Error("Analytics event name '" + eventName.substr(0, kMaxNameLength) + "' is empty or longer than " +
                   std::to_string(kMaxNameLength) + " characters; the event is dropped");
        return;
    }
    // Declared outside the if because parameters may point to it until the delivery loop ends. The
    // caller's own list is never changed.
    AnalyticsParameters cleaned;
    if (parameters && NeedsCleaning(*parameters)) {
        cleaned = Sanitized(eventName, *parameters);
        parameters = &cleaned;
    }
    bool delivered = false;
    for (IAnalyticsPlatform* platform : platforms_) {
        if (!ShouldSend(*platform, tag)) continue;
        // The try sits inside the loop so that a platform throwing a std::exception does not keep
        // the event from those after it.
        try {
            platform->TrackTaggedGameEvent(tag, eventName, parameters);
            delivered = true;
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    // Counts events, not deliveries: if two of three platforms take the event and the third
    // throws, the count rises by 1; if none takes it, the count stays.
    if (delivered) ++sent_;
}

}  // namespace gb::analytics
