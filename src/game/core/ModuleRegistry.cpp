/*
 * Builds modules by calling the stored factories in order; the shared registry is a function-local
 * static, created on first use.
 */
#include "game/core/ModuleRegistry.h"

namespace gb::core {

std::vector<std::unique_ptr<IModuleInstaller>> ModuleRegistry::CreateAll() const {
    std::vector<std::unique_ptr<IModuleInstaller>> modules;
    for (auto& factory : factories_) modules.push_back(factory());
    return modules;
}

ModuleRegistry& ModuleRegistry::Application() {
    static ModuleRegistry registry;
    return registry;
}

}  // namespace gb::core
