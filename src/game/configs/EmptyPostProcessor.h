#pragma once
#include "game/configs/IConfigPostProcessor.h"

namespace gb::configs {

// The post-processor of properties that need none.
class EmptyPostProcessor : public IConfigPostProcessor {
public:
    void Process(const Configurable&, const ConfigPropertyInfo&) override {}
};

}  // namespace gb::configs
