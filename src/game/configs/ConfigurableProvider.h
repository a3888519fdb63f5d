#pragma once
#include "game/configs/IConfigurableProvider.h"

namespace gb::configs {

class ConfigurableProvider : public IConfigurableProvider {
public:
    // A copy of the list.
    std::vector<Configurable> Configurables() const override { return configurables; }
    // Keeps only the first object of each class.
    void AddObjectToConfigure(Configurable object) override;

private:
    std::vector<Configurable> configurables;
};

}  // namespace gb::configs
