#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/di/Injector.h"
#include "engine/di/Interfaces.h"
#include "game/configs/IConfigCache.h"
#include "game/configs/IConfigProvider.h"
#include "game/configs/IConfigRule.h"
#include "game/configs/IMetaExtractor.h"
#include "game/configs/IVersionProvider.h"

namespace gb::configs {

// Remote configuration values kept across launches, each with the meta block it came with. A
// fresh value from the provider replaces a cached one only where the rule chain says so:
// priority, then "every_time", then "concrete_version", then "single_version" after an update,
// then the rank of the types. Keys are case-sensitive, as passed.
//
// Only values the remote service supplied are kept. The provider also serves the shipped values
// as its defaults; caching those would pin them over the shipped values of later versions.
class ConfigCache : public IConfigCache, public IConfigProvider, public engine::di::IInitializable {
public:
    static constexpr const char* kSourceName = "Config cache";

    // The remote fetcher.
    std::shared_ptr<IConfigProvider> Provider;

    void Inject(engine::di::Injector& in) { in(metaExtractor)(versionProvider); }
    // Builds the rule chain.
    void Initialize() override;

    std::string GetOrUpdateConfig(const std::string& key, bool useMultiConfig) override;
    std::optional<Config> GetConfig(const std::string& key, bool useMultiConfig) override;
    void Serialize(const CacheSave& save) override;
    CacheSave Deserialize() const override;

    std::string GetConfigOf(const std::string& key) override { return GetOrUpdateConfig(key, false); }
    std::string GetMultiConfigOf(const std::string& key) override { return GetOrUpdateConfig(key, true); }
    // "Config cache" for an entry kept from an earlier launch, else the provider's origin.
    ConfigOrigin OriginOf(const std::string& key, bool useMultiConfig) override;

private:
    struct Fetched {
        Config config;
        bool fromService = false;
    };
    std::optional<Fetched> FetchConfig(const std::string& key, bool useMultiConfig);

    std::shared_ptr<IMetaExtractor> metaExtractor;
    std::shared_ptr<IVersionProvider> versionProvider;
    std::map<std::string, Config> configs;
    std::set<std::string> updatedThisRun_;
    std::shared_ptr<IConfigRule> rule;
};

}  // namespace gb::configs
