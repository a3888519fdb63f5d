#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::debug {

// The debug panel's registry, and the panel's own "System" page; debug builds only, so that players
// never get the developers' switches.
class DebugPanelInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    core::BuildType SupportedBuildType() const override { return core::BuildType::Debug; }
    std::string Name() const override { return "Corvane.DebugPanel"; }
};

}  // namespace gb::debug
