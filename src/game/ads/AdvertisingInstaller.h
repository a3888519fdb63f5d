#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::ads {

// The advertising facade, its rules and signals. The ad network is bound by a provider module.
class AdvertisingInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    std::string Name() const override { return "Corvane.Advertising"; }
};

}  // namespace gb::ads
