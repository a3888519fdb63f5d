#pragma once
#include <memory>
#include <vector>

#include "engine/di/Installer.h"
#include "game/core/IModuleInstaller.h"
#include "game/core/ModuleRegistry.h"

namespace gb::core {

// The root installer of the application container: finds the modules that fit this
// build, orders them by priority, verifies them and installs them.
class AppContext : public engine::di::Installer {
public:
    explicit AppContext(const ModuleRegistry& registry = ModuleRegistry::Application()) : registry_(registry) {}

    void InstallBindings() override;

    std::vector<IModuleInstaller*> FindModules();
    void VerifyModules(const std::vector<IModuleInstaller*>& modules);
    void InstallModules(const std::vector<IModuleInstaller*>& modules);

private:
    const ModuleRegistry& registry_;
    std::vector<std::unique_ptr<IModuleInstaller>> modules_;
};

}  // namespace gb::core
