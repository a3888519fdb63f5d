#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/IModuleInstaller.h"

namespace gb::core {

// What start-up needs of the installed modules: their initializers, taken once each
// in module order, and their names.
class ContextInstallersHolder {
public:
    explicit ContextInstallersHolder(const std::vector<IModuleInstaller*>& modules) {
        for (IModuleInstaller* module : modules) {
            names_.push_back(module->Name());
            if (auto initializer = module->ModuleInitializer()) initializers_.push_back(std::move(initializer));
        }
    }

    // A copy each time it is read.
    std::vector<std::shared_ptr<IModuleInitializer>> ModuleInitializers() const { return initializers_; }
    const std::vector<std::string>& ModuleNames() const { return names_; }

private:
    std::vector<std::shared_ptr<IModuleInitializer>> initializers_;
    std::vector<std::string> names_;
};

}  // namespace gb::core
