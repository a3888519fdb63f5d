#pragma once
#include "game/configs/IConfigRule.h"

namespace gb::configs {

// A rule that leaves the decision to the next one; with none left, the cached value stays.
class ConfigRule : public IConfigRule {
public:
    const std::shared_ptr<IConfigRule>& NextRule() const override { return next_; }
    void SetNextRule(std::shared_ptr<IConfigRule> next) override { next_ = std::move(next); }
    bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const override {
        return next_ && next_->ShouldReplace(oldConfig, newConfig);
    }

private:
    std::shared_ptr<IConfigRule> next_;
};

}  // namespace gb::configs
