#pragma once
#include <memory>

#include "game/analytics/IAnalyticsPlatform.h"
#include "game/analytics/sdk/IFacebookSdk.h"

namespace gb::analytics {

// Facebook app events; nothing is sent before the service is initialised.
class FacebookPlatform : public IAnalyticsPlatform {
public:
    explicit FacebookPlatform(std::shared_ptr<sdk::IFacebookSdk> sdk) : sdk_(std::move(sdk)) {}

    const std::vector<std::string>& Tags() const override;
    void TrackGameEvent(const std::string& eventName) override;
    void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;

private:
    std::shared_ptr<sdk::IFacebookSdk> sdk_;
};

}  // namespace gb::analytics
