/*
 * Test doubles for the analytics platform interface and the AppsFlyer, Firebase, AppMetrica and
 * Facebook SDK interfaces. They turn the calls they record into strings and append them to public
 * vectors, so a test checks names, parameters and order by comparing whole lists. Pointers and
 * callbacks handed over by the code under test are kept for the test to use; the doubles never
 * invoke them. The vectors have no lock, so calls and checks belong on one thread.
 */
#pragma once
#include <string>
#include <vector>

#include "game/analytics/IAnalyticsPlatform.h"
#include "game/analytics/sdk/IAppMetricaSdk.h"
#include "game/analytics/sdk/IAppsFlyerSdk.h"
#include "game/analytics/sdk/IFacebookSdk.h"
#include "game/analytics/sdk/IFirebaseAnalyticsSdk.h"

namespace gb::analytics::test {

using Calls = std::vector<std::string>;

// "name(key=value,...)" with every value as text: one string per call, easy to compare.
inline std::string Call(const std::string& name, const AnalyticsParameters* parameters = nullptr) {
    // A null pointer and an empty list stay distinguishable: the first gives "name", the second
    // "name()".
    if (!parameters) return name;
    std::string text = name + "(";
    for (std::size_t i = 0; i < parameters->size(); ++i)
        text += (i ? "," : "") + (*parameters)[i].first + "=" + ToText((*parameters)[i].second);
    return text + ")";
}

// A platform with the given tags that keeps what it receives; it can be told to fail.
class RecordingPlatform : public IAnalyticsPlatform {
public:
    // The failing flag is fixed at construction; a platform cannot break or recover halfway
    // through a test.
    explicit RecordingPlatform(std::vector<std::string> tags, bool failing = false)
        : tags_(std::move(tags)), failing_(failing) {}
    const std::vector<std::string>& Tags() const override { return tags_; }
    void TrackGameEvent(const std::string& eventName) override { Record(Call(eventName)); }
    void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
        Record(Call(eventName, &parameters));
    }
    Calls calls;

private:
    void Record(std::string call) {
        // Throws before storing, so a failing platform's calls stay empty and the exception leaves
        // TrackGameEvent towards its caller.
        if (failing_) throw std::runtime_error("platform down");
        calls.push_back(std::move(call));
    }
    std::vector<std::string> tags_;
    bool failing_;
};

// Event values carry a prefix for their type, so the text "12" (s:12) and the integer 12 (i:12) do
// not compare equal.
struct RecordingFirebase : sdk::IFirebaseAnalyticsSdk {
    void LogEvent(const std::string& name) override { calls.push_back(name); }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        std::string text = name + "(";
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const auto& value = parameters[i].second;
            text += (i ? "," : "") + parameters[i].first + "=";
            // A variant holds one alternative at a time, so at most one of these three branches
            // adds text.
            if (auto* s = std::get_if<std::string>(&value)) text += "s:" + *s;
            if (auto* n = std::get_if<std::int64_t>(&value)) text += "i:" + std::to_string(*n);
            if (auto* d = std::get_if<double>(&value)) text += "d:" + ToText(*d);
        }
        calls.push_back(text + ")");
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.push_back(name + "=" + value);
    }
    Calls calls;
    // Kept apart from calls, so the order between an event and a user property is not recorded.
    Calls properties;
};

struct RecordingAppsFlyer : sdk::IAppsFlyerSdk {
    void SetIsDebug(bool debug) override { calls.push_back(debug ? "debug" : "no debug"); }
    void InitSdk(const std::string& key, const std::string& appId, sdk::IAppsFlyerConversionData* c) override {
        calls.push_back("init " + key + " " + appId);
        // Stored as a plain pointer without ownership: the receiver must still exist when a test
        // calls through it.
        callbacks = c;
    }
    void StartSdk() override { calls.push_back("start"); }
    void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) override {
        std::string text = name + "(";
        for (std::size_t i = 0; i < values.size(); ++i)
            text += (i ? "," : "") + values[i].first + "=" + values[i].second;
        calls.push_back(text + ")");
    }
    void AfLog(const std::string& label, const std::string& text) override { logs.push_back(label + ": " + text); }
    Calls calls;
    Calls logs;
    sdk::IAppsFlyerConversionData* callbacks = nullptr;
};

struct RecordingAppMetrica : sdk::IAppMetricaSdk {
    void ReportEvent(const std::string& name) override { calls.push_back(Call(name)); }
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        calls.push_back(Call(name, &parameters));
    }
    // Goes into the same list as the events, which shows whether the flush came before or after
    // them.
    void SendEventsBuffer() override { calls.push_back("send buffer"); }
    Calls calls;
};

struct RecordingFacebook : sdk::IFacebookSdk {
    // Reports only the field below. Init neither sets it nor runs the callback, so a test plays
    // the SDK's part by setting initialized and calling onInitialized itself.
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done) override {
        calls.push_back("init");
        onInitialized = std::move(done);
    }
    void ActivateApp() override { calls.push_back("activate"); }
    std::optional<std::string> CurrentAccessTokenUserId() const override { return userId; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const AnalyticsParameters* parameters) override {
        // Only the presence of a sum is recorded, not its amount; a sum of 0 still adds " sum".
        calls.push_back(Call(name, parameters) + (valueToSum ? " sum" : ""));
    }
    bool initialized = false;
    std::optional<std::string> userId;
    std::function<void()> onInitialized;
    Calls calls;
};

}  // namespace gb::analytics::test
