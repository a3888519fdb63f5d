#pragma once
#include <memory>

#include "game/configs/ConfigRule.h"
#include "game/configs/IVersionProvider.h"

namespace gb::configs {

// A fresh "concrete_version" value replaces exactly while the application has its version; the
// chain ends here for that type.
class ConcreteVersionRule : public ConfigRule {
public:
    explicit ConcreteVersionRule(std::shared_ptr<IVersionProvider> versionProvider)
        : versionProvider_(std::move(versionProvider)) {}

    bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override {
        if (newConfig.type != MetaTypeText(ConfigMetaType::ConcreteVersion))
            return ConfigRule::ShouldReplace(oldConfig, newConfig);
        return versionProvider_->ParseVersionString(newConfig.appVersion.value_or("")) ==
               versionProvider_->CurrentVersion();
    }

private:
    std::shared_ptr<IVersionProvider> versionProvider_;
};

}  // namespace gb::configs
