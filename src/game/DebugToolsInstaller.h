#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::flow {

// The debug panel's pages that reach across the game: currency cheats, the save reset and the
// quality settings.
// Installed last in debug builds, once the game's currencies exist.
class DebugToolsInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override {}
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    std::string Name() const override { return "Game.DebugTools"; }
    core::BuildType SupportedBuildType() const override { return core::BuildType::Debug; }
    core::Priority Priority() const override { return core::Priority::Low; }
};

}  // namespace gb::flow
