#pragma once
#include "game/configs/ConfigRule.h"

namespace gb::configs {

// The higher priority wins; equal priorities go on.
class PriorityRule : public ConfigRule {
public:
    bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override {
        if (newConfig.priority != oldConfig.priority) return newConfig.priority > oldConfig.priority;
        return ConfigRule::ShouldReplace(oldConfig, newConfig);
    }
};

}  // namespace gb::configs
