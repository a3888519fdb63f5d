#pragma once
#include <memory>

#include "game/analytics/IAnalyticsPlatform.h"
#include "game/analytics/sdk/IAppMetricaSdk.h"

namespace gb::analytics {

// AppMetrica. The level and tutorial events are sent at once instead of waiting for the
// service's next batch, so a session that ends right after them still reports them.
class YandexMetricaAnalyticsPlatform : public IAnalyticsPlatform {
public:
    explicit YandexMetricaAnalyticsPlatform(std::shared_ptr<sdk::IAppMetricaSdk> sdk) : sdk_(std::move(sdk)) {}

    const std::vector<std::string>& Tags() const override;
    void TrackGameEvent(const std::string& eventName) override;
    void TrackGameEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;

private:
    void SendAtOnceIfUrgent(const std::string& eventName);

    std::shared_ptr<sdk::IAppMetricaSdk> sdk_;
};

}  // namespace gb::analytics
