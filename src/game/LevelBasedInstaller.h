#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::flow {

// The level module: the level-flow signals, the level services and every level-flow command list.
class LevelBasedInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    core::Priority Priority() const override { return core::Priority::Simple; }
    std::string Name() const override { return "Game.LevelBased"; }
};

}  // namespace gb::flow
