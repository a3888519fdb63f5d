/*
 * Keeps callers independent of the vendor's library: an event carries an ordered list of named
 * values, each a text, a 64-bit integer or a double, and the build binds the implementation.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace gb::analytics::sdk {

// The calls of the Firebase Analytics service the game relies on.
class IFirebaseAnalyticsSdk {
public:
    using Value = std::variant<std::string, std::int64_t, double>;
    using Parameter = std::pair<std::string, Value>;

    // The service's standard names.
    static constexpr const char* kEventAppOpen = "app_open";
    static constexpr const char* kEventCampaignDetails = "campaign_details";
    static constexpr const char* kParameterCampaign = "campaign";
    static constexpr const char* kParameterSource = "source";

    virtual ~IFirebaseAnalyticsSdk() = default;
    virtual void LogEvent(const std::string& name) = 0;
    // AnalyticsParameters must be converted to this list before the call;
    // FirebaseAnalyticsPlatform does that for game events.
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace gb::analytics::sdk
