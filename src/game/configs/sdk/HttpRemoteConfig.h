#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ThreadPool.h"
#include "game/configs/sdk/IRemoteConfig.h"
#include "game/configs/sdk/RemoteConfigSettings.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::configs::sdk {

// The remote configuration service over HTTP(S): a GET of one JSON document on a worker
// thread of the pool it is given; when the pool stops (the game quits) a fetch still waiting
// for the server is given up and its answer never applied. A successful answer is stored in the data directory, so that
// a fetch within the cache expiration answers from it without asking the server again. The active values start empty at
// every launch and change only through Activate.
class HttpRemoteConfig : public IRemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    HttpRemoteConfig(engine::async::ThreadPool& pool, std::string url, RemoteConfigSettings settings,
                     std::filesystem::path storeFile);

    // The service the game uses: the address in "Settings/RemoteConfigSettings" (or the
    // override), its answer stored in the engine's data directory. Nothing when no address is
    // configured; RemoteConfigError when the address cannot be fetched.
    static std::shared_ptr<IRemoteConfig> DefaultInstance(engine::app::Engine& engine);
    // Replaces the configured address for the rest of the process (the command line's
    // --remote-config); nothing restores the settings' address.
    static void SetUrlOverride(std::optional<std::string> url);
    static constexpr const char* kStoreFileName = "remote_config.json";

    // The pairs of a configuration document: a flat object of key -> value (non-text values
    // become their JSON text), or an exported template whose "parameters" (and those of its
    // "parameterGroups") hold {"defaultValue": {"value": "..."}}. Throws RemoteConfigError
    // (InvalidDocument) for anything else.
    static Values ParseDocument(std::string_view body);

    engine::async::Task<void> FetchAsync(std::chrono::seconds cacheExpiration) override;
    bool Activate() override;
    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const override;
    std::string GetValue(const std::string& key) const override;

    struct State;

private:
    engine::async::ThreadPool& pool_;
    std::shared_ptr<State> state_;
};

}  // namespace gb::configs::sdk
