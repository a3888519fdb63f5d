#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/core/IModuleInstaller.h"

namespace gb::core {

// The application's modules in registration order: the list discovery starts from.
// Equal priorities install in this order, so the order of Register calls is the
// tie-break of the installation order.
class ModuleRegistry {
public:
    using Factory = std::function<std::unique_ptr<IModuleInstaller>()>;

    template <class T>
    void Register() {
        factories_.push_back([] { return std::make_unique<T>(); });
    }
    void Register(Factory factory) { factories_.push_back(std::move(factory)); }

    // One new instance of every registered module, in registration order.
    std::vector<std::unique_ptr<IModuleInstaller>> CreateAll() const;

    // The registry AppContext discovers from.
    static ModuleRegistry& Application();

private:
    std::vector<Factory> factories_;
};

}  // namespace gb::core
