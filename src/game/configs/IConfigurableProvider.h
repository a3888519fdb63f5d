#pragma once
#include <vector>

#include "game/configs/Configurable.h"

namespace gb::configs {

// The settings objects to fill at start-up, in registration order.
class IConfigurableProvider {
public:
    virtual ~IConfigurableProvider() = default;
    virtual std::vector<Configurable> Configurables() const = 0;
    virtual void AddObjectToConfigure(Configurable object) = 0;
};

}  // namespace gb::configs
