#pragma once
#include <memory>

#include "game/configs/ConfigRule.h"
#include "game/configs/IVersionProvider.h"

namespace gb::configs {

// A fresh "single_version" value replaces on the first launch after an update.
class NewVersionRule : public ConfigRule {
public:
    explicit NewVersionRule(std::shared_ptr<IVersionProvider> versionProvider)
        : versionProvider_(std::move(versionProvider)) {}

    bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override {
        if (newConfig.type == MetaTypeText(ConfigMetaType::Version) && versionProvider_->IsNewVersion()) return true;
        return ConfigRule::ShouldReplace(oldConfig, newConfig);
    }

private:
    std::shared_ptr<IVersionProvider> versionProvider_;
};

}  // namespace gb::configs
