#pragma once
#include "game/configs/ConfigRule.h"

namespace gb::configs {

// A fresh "every_time" value always replaces.
class EveryTimeRule : public ConfigRule {
public:
    bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override {
        if (newConfig.type == MetaTypeText(ConfigMetaType::Every)) return true;
        return ConfigRule::ShouldReplace(oldConfig, newConfig);
    }
};

}  // namespace gb::configs
