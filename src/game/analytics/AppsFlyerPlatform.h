#pragma once
#include <memory>

#include "game/analytics/IAnalyticsPlatform.h"
#include "game/analytics/sdk/IAppsFlyerSdk.h"

namespace gb::analytics {

// AppsFlyer events with text values. "TotalSeconds" is never sent: AppsFlyer bills by event.
class AppsFlyerPlatform : public IAnalyticsPlatform {
public:
    static constexpr const char* kNeverSent = "TotalSeconds";

    explicit AppsFlyerPlatform(std::shared_ptr<sdk::IAppsFlyerSdk> sdk) : sdk_(std::move(sdk)) {}

    const std::vector<std::string>& Tags() const override;
    void TrackGameEvent(const std::string& eventName) override;
    void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;

private:
    std::shared_ptr<sdk::IAppsFlyerSdk> sdk_;
};

}  // namespace gb::analytics
