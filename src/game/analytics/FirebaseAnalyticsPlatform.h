#pragma once
#include <memory>

#include "game/analytics/IAnalyticsPlatform.h"
#include "game/analytics/sdk/IFirebaseAnalyticsSdk.h"

namespace gb::analytics {

// Firebase Analytics: integers as integer parameters, every floating or decimal value as a
// double, texts and everything else (flags) as text.
class FirebaseAnalyticsPlatform : public IAnalyticsPlatform {
public:
    explicit FirebaseAnalyticsPlatform(std::shared_ptr<sdk::IFirebaseAnalyticsSdk> sdk) : sdk_(std::move(sdk)) {}

    const std::vector<std::string>& Tags() const override;
    void TrackGameEvent(const std::string& eventName) override { sdk_->LogEvent(eventName); }
    void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;

private:
    std::shared_ptr<sdk::IFirebaseAnalyticsSdk> sdk_;
};

}  // namespace gb::analytics
