#pragma once
#include <chrono>
#include <memory>

#include "game/configs/IConfigServiceWrapper.h"
#include "game/configs/sdk/IRemoteConfig.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::configs {

// The remote configuration service. Without a service instance (none configured, or taking it
// failed) it behaves as a fetch that completed at once with no values.
class FirebaseRemoteConfigWrapper : public IConfigServiceWrapper {
public:
    // Takes the service's default instance for the engine.
    explicit FirebaseRemoteConfigWrapper(engine::app::Engine& engine);
    explicit FirebaseRemoteConfigWrapper(std::shared_ptr<sdk::IRemoteConfig> service)
        : remoteConfig(std::move(service)) {}

    // A fetch within this time of the last successful one is answered from what it stored.
    static constexpr std::chrono::seconds GetCacheTime() { return std::chrono::hours(1); }

    engine::async::Task<void> FetchAsync() override;
    bool ApplyFetched() override;
    std::vector<std::string> GetKeys(const std::string& configNamespace) override;
    std::shared_ptr<IConfigValueWrapper> GetValue(const std::string& key, const std::string& configNamespace) override;
    void LogExceptionDetails(const std::exception_ptr& error) override;

private:
    std::shared_ptr<sdk::IRemoteConfig> remoteConfig;
};

}  // namespace gb::configs
