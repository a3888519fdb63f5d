#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/configs/ConfigMetaType.h"

namespace gb::configs {

// The meta block of a configuration value: how long a cached copy of it lives (type, priority,
// application version) and which A/B test variant it is.
struct ConfigMeta {
    std::string type = std::string(MetaTypeText(ConfigMetaType::Forever));
    std::int32_t priority = 0;
    std::optional<std::string> appVersion;
    std::optional<std::string> abTestName;
    std::optional<std::string> abVariant;

    template <class V>
    static void Reflect(V& v) {
        v("type", &ConfigMeta::type);
        v("priority", &ConfigMeta::priority);
        v("appVersion", &ConfigMeta::appVersion);
        v("abTestName", &ConfigMeta::abTestName);
        v("abVariant", &ConfigMeta::abVariant);
    }

    bool operator==(const ConfigMeta&) const = default;
};

}  // namespace gb::configs
