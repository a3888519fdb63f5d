#pragma once
#include <string_view>

#include "game/configs/ConfigRule.h"

namespace gb::configs {

// The type of higher rank wins: forever < single_version < concrete_version <
// every_time; unknown types rank below all of them.
class TypeRule : public ConfigRule {
public:
    static int Rank(std::string_view type) {
        if (type == MetaTypeText(ConfigMetaType::Forever)) return 1;
        if (type == MetaTypeText(ConfigMetaType::Version)) return 2;
        if (type == MetaTypeText(ConfigMetaType::ConcreteVersion)) return 3;
        if (type == MetaTypeText(ConfigMetaType::Every)) return 4;
        return 0;
    }

    bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override {
        const int oldRank = Rank(oldConfig.type);
        const int newRank = Rank(newConfig.type);
        if (newRank != oldRank) return newRank > oldRank;
        return ConfigRule::ShouldReplace(oldConfig, newConfig);
    }
};

}  // namespace gb::configs
