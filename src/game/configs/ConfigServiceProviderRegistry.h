#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/configs/IConfigServiceProvider.h"

namespace gb::configs {

// The configuration services the game knows, in registration order (which decides ties of
// priority).
class ConfigServiceProviderRegistry {
public:
    using Factory = std::function<std::unique_ptr<IConfigServiceProvider>()>;

    template <class T>
    void Register() {
        factories_.push_back([] { return std::make_unique<T>(); });
    }
    void Register(Factory factory) { factories_.push_back(std::move(factory)); }

    // One new instance of every registered service provider.
    std::vector<std::unique_ptr<IConfigServiceProvider>> CreateAll() const;

    // The game's services: the remote configuration and the shipped assets.
    static ConfigServiceProviderRegistry& Application();

private:
    std::vector<Factory> factories_;
};

}  // namespace gb::configs
