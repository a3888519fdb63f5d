#pragma once
#include "game/core/ModuleInstaller.h"

namespace gb::debug {

// The debug panel's registry, and the panel's own "System" page. Every build has it: the
// panel is opened on purpose, and testers use it in release builds too.
class DebugPanelInstaller : public core::ModuleInstaller {
public:
    void InstallBindings() override;
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    std::string Name() const override { return "Corvane.DebugPanel"; }
};

}  // namespace gb::debug
