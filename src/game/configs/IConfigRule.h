#pragma once
#include <memory>

#include "game/configs/ConfigMeta.h"

namespace gb::configs {

// One link of the chain that decides whether a fresh value replaces a cached one.
class IConfigRule {
public:
    virtual ~IConfigRule() = default;
    virtual const std::shared_ptr<IConfigRule>& NextRule() const = 0;
    virtual void SetNextRule(std::shared_ptr<IConfigRule> next) = 0;
    virtual bool ShouldReplace(const ConfigMeta& oldConfig, const ConfigMeta& newConfig) const = 0;
};

}  // namespace gb::configs
