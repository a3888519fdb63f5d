#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "game/analytics/IAnalyticsWrapper.h"
#include "game/configs/IConfigAnalyticsRouter.h"
#include "game/configs/IConfigCache.h"
#include "game/configs/IMetaExtractor.h"

namespace gb::configs {

// Sends "ab_test_config_applied" for an applied value whose meta block names an A/B test. The
// meta comes from the cached entry when that entry is the applied value, else from the value
// itself.
class ConfigAnalyticsRouter : public IConfigAnalyticsRouter {
public:
    static constexpr const char* kEventName = "ab_test_config_applied";

    // Events go to the bound analytics wrapper, or to the log when no module binds one.
    void Inject(engine::di::Injector& in);
    void SendEventAboutAppliedConfig(const std::string& key, bool useMultiConfig, const std::string& value) override;

private:
    std::shared_ptr<IMetaExtractor> metaExtractor;
    std::shared_ptr<IConfigCache> configCache;
    std::shared_ptr<analytics::IAnalyticsWrapper> analyticsWrapper;
};

}  // namespace gb::configs
