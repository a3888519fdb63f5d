#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
// as its defaults; caching those would pin them over the shipped values of later versions. So a
// multi-key value is cached part by part, under each part's own key, and only the parts the
// service supplied: the join is made afresh from them and the provider's shipped parts.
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
    std::vector<std::string> KeysStartingWith(const std::string& prefix) override;
    // "Config cache" for an entry kept from an earlier launch, else the provider's origin.
    ConfigOrigin OriginOf(const std::string& key, bool useMultiConfig) override;

private:
    struct Fetched {
        Config config;
        bool fromService = false;
    };
    struct Part {
        std::string key;
        Config config;
    };
    std::optional<Fetched> FetchConfig(const std::string& key, bool useMultiConfig);
    // One key's entry after the rules had their say; nothing when neither cache nor provider has it.
    std::optional<Config> UpdateEntry(const std::string& key);
    struct PartKey {
        std::string key;
        bool listed = false;  // the provider has a value under it
    };
    // The keys of a join's parts: the provider's, then cached ones the provider no longer lists.
    std::vector<PartKey> PartKeys(const std::string& prefix);
    static Config Join(const std::vector<Part>& parts);

    std::shared_ptr<IMetaExtractor> metaExtractor;
    std::shared_ptr<IVersionProvider> versionProvider;
    std::map<std::string, Config> configs;
    std::set<std::string> updatedThisRun_;
    std::shared_ptr<IConfigRule> rule;
};

}  // namespace gb::configs
