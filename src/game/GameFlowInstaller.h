#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::flow {

// The start-up flow: the splash, the scene switch and the StartApp sequence.
class GameFlowInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    std::string Name() const override { return "Game.Flow"; }
};

}  // namespace gb::flow
