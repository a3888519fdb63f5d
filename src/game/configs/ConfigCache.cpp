#include "game/configs/ConfigCache.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/configs/ConcreteVersionRule.h"
#include "game/configs/EveryTimeRule.h"
#include "game/configs/NewVersionRule.h"
#include "game/configs/PriorityRule.h"
#include "game/configs/TypeRule.h"

namespace gb::configs {
using engine::core::Log;

void ConfigCache::Initialize() {
    std::shared_ptr<IConfigRule> chain[] = {std::make_shared<PriorityRule>(), std::make_shared<EveryTimeRule>(),
                                            std::make_shared<ConcreteVersionRule>(versionProvider),
                                            std::make_shared<NewVersionRule>(versionProvider),
                                            std::make_shared<TypeRule>()};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) chain[i]->SetNextRule(chain[i + 1]);
    rule = chain[0];
}

std::optional<ConfigCache::Fetched> ConfigCache::FetchConfig(const std::string& key, bool useMultiConfig) {
    std::string text;
    bool fromService = false;
    try {
        if (!Provider) throw NullReferenceError("ConfigCache has no provider");
        text = useMultiConfig ? Provider->GetMultiConfigOf(key) : Provider->GetConfigOf(key);
        fromService = Provider->OriginOf(key, useMultiConfig).fromService;
    } catch (const std::exception& e) {
        Log::Error("Failed to fetch config from provider: " + key);
        Log::Exception(e);
        return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    try {
        return Fetched{metaExtractor->SplitConfig(text), fromService};
    } catch (const std::exception& e) {
        Log::Error("Failed to parse config with key: " + key +
                   ". Please check that config has valid meta or no meta at all.\n" + text);
        Log::Exception(e);
        return Fetched{Config{ConfigMeta{}, text}, fromService};
    }
}

std::optional<Config> ConfigCache::GetConfig(const std::string& key, bool useMultiConfig) {
    if (auto it = configs.find(key); it != configs.end()) return it->second;
    auto fetched = FetchConfig(key, useMultiConfig);
    if (!fetched) return std::nullopt;
    if (fetched->fromService) {
        configs[key] = fetched->config;
        updatedThisRun_.insert(key);
    }
    return fetched->config;
}

std::string ConfigCache::GetOrUpdateConfig(const std::string& key, bool useMultiConfig) {
    if (!rule) throw InvalidOperationError("ConfigCache is used before it was initialized");
    auto cached = GetConfig(key, useMultiConfig);
    auto fresh = FetchConfig(key, useMultiConfig);
    if (!cached) throw KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.");
    if (fresh && fresh->fromService && rule->ShouldReplace(cached->meta, fresh->config.meta)) {
        configs[key] = fresh->config;
        updatedThisRun_.insert(key);
        return fresh->config.value;
    }
    return cached->value;
}

void ConfigCache::Serialize(const CacheSave& save) {
    configs = save.configs;
    updatedThisRun_.clear();
}

CacheSave ConfigCache::Deserialize() const {
    return CacheSave{configs};
}

ConfigOrigin ConfigCache::OriginOf(const std::string& key, bool useMultiConfig) {
    if (configs.count(key) && !updatedThisRun_.count(key)) return {kSourceName, false};
    return Provider ? Provider->OriginOf(key, useMultiConfig) : ConfigOrigin{};
}

}  // namespace gb::configs
