/*
 * Holds the factories of the configuration services and makes a fresh set of providers from them
 * on request, in registration order.
 */
#include "game/configs/ConfigServiceProviderRegistry.h"

#include "game/configs/FirebaseConfigsServiceProvider.h"
#include "game/configs/ResourcesConfigs.h"

namespace gb::configs {

std::vector<std::unique_ptr<IConfigServiceProvider>> ConfigServiceProviderRegistry::CreateAll() const {
    std::vector<std::unique_ptr<IConfigServiceProvider>> providers;
    for (const auto& factory : factories_) providers.push_back(factory());
    return providers;
}

ConfigServiceProviderRegistry& ConfigServiceProviderRegistry::Application() {
    // Built on the first call and shared afterwards, so a service registered on the returned
    // reference shows up in later CreateAll calls.
    static ConfigServiceProviderRegistry registry = [] {
        ConfigServiceProviderRegistry r;
        r.Register<FirebaseConfigsServiceProvider>();
        r.Register<ResourcesConfigs>();
        return r;
    }();
    return registry;
}

}  // namespace gb::configs
