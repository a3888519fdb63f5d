#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/configs/ConfigServiceProviderRegistry.h"
#include "game/configs/ConfigurableRegistry.h"
#include "game/core/ModuleInstaller.h"

namespace gb::configs {

// The configuration module: chooses the main and backup configuration services, wires fetchers,
// cache, applier and filler, and creates, binds and registers every auto-configurable settings
// object for ApplyFetchedConfigsCommand to fill.
class ConfigsModuleInstaller : public core::ModuleInstaller {
public:
    static constexpr const char* kCacheSettingsPath = "Settings/CacheSettings";
    static constexpr const char* kFetchingSettingsPath = "Settings/ConfigFetchingSettings";

    explicit ConfigsModuleInstaller(
        const ConfigServiceProviderRegistry& providers = ConfigServiceProviderRegistry::Application(),
        const ConfigurableRegistry& configurables = ConfigurableRegistry::Application())
        : providers_(providers), configurables_(configurables) {}

    std::string Name() const override { return "Corvane.Configs"; }
    core::Priority Priority() const override { return core::Priority::High; }
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    void InstallBindings() override;

protected:
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;

private:
    struct Services {
        std::vector<std::unique_ptr<IConfigServiceProvider>> all;
        IConfigServiceProvider* main = nullptr;
        IConfigServiceProvider* backup = nullptr;
    };
    Services FindConfigServiceProviders() const;

    const ConfigServiceProviderRegistry& providers_;
    const ConfigurableRegistry& configurables_;
};

}  // namespace gb::configs
