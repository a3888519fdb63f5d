#include "game/configs/ConfigAnalyticsRouter.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/analytics/LoggingAnalyticsWrapper.h"

namespace gb::configs {
using engine::core::Log;

void ConfigAnalyticsRouter::Inject(engine::di::Injector& in) {
    in(metaExtractor)(configCache);
    in.Optional()(analyticsWrapper);
    if (!analyticsWrapper) {
        std::shared_ptr<analytics::LoggingAnalyticsWrapper> logging;
        in(logging);
        analyticsWrapper = logging;
    }
}

void ConfigAnalyticsRouter::SendEventAboutAppliedConfig(const std::string& key, bool useMultiConfig,
                                                        const std::string& value) {
    std::optional<ConfigMeta> meta;
    // The cached entry speaks for the value only when it is that value: a backup value applied
    // after the cached one failed must not report the cached one's variant.
    if (auto cached = configCache->GetConfig(key, useMultiConfig); cached && cached->value == value) {
        meta = cached->meta;
    } else {
        try {
            meta = metaExtractor->SplitConfig(value).meta;
        } catch (const std::exception& e) {
            Log::Error("Failed to parse config for analytics: " + value);
            Log::Exception(e);
        }
    }
    if (!meta) {
        Log::Error("Failed to get meta for config: " + key + "\n" + value);
        return;
    }
    if (!meta->abTestName || meta->abTestName->empty()) return;
    analyticsWrapper->SendEvent(
        kEventName,
        {{"config_name", key}, {"ab_test_name", *meta->abTestName}, {"variant", meta->abVariant.value_or("")}});
}

}  // namespace gb::configs
