/*
 * Answers configuration lookups from kept entries, letting the provider's fresh values replace
 * them when the rules agree. GetOrUpdateConfig goes through UpdateEntry, which fills a missing
 * entry by way of GetConfig and then compares it with a second fetch; GetConfig alone never
 * compares. Multi-key requests are split by PartKeys, handled part by part and put together by
 * Join. configs holds the entries and updatedThisRun_ the keys stored since the last Serialize,
 * which is how OriginOf tells old entries from new. Initialize must run before GetOrUpdateConfig.
 */
#include "game/configs/ConfigCache.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/configs/ConcreteVersionRule.h"
#include "game/configs/EveryTimeRule.h"
#include "game/configs/JoinConfigArrays.h"
#include "game/configs/NewVersionRule.h"
#include "game/configs/PriorityRule.h"
#include "game/configs/TypeRule.h"

namespace gb::configs {
using engine::core::Log;

// The rules copy versionProvider here, so Inject has to run first.
void ConfigCache::Initialize() {
    std::shared_ptr<IConfigRule> chain[] = {std::make_shared<PriorityRule>(), std::make_shared<EveryTimeRule>(),
                                            std::make_shared<ConcreteVersionRule>(versionProvider),
                                            std::make_shared<NewVersionRule>(versionProvider),
                                            std::make_shared<TypeRule>()};
    // Links each rule to its successor: with five rules i runs from 0 to 3, and TypeRule, the
    // last, gets no next rule. The array order is the order of precedence.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) chain[i]->SetNextRule(chain[i + 1]);
    rule = chain[0];
}

// A provider failure is logged and reads as no value, so callers fall back to what is cached.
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
    // Empty text counts as no value: it is neither cached nor compared with a cached entry.
    if (text.empty()) return std::nullopt;
    try {
        return Fetched{metaExtractor->SplitConfig(text), fromService};
    } catch (const std::exception& e) {
        Log::Error("Failed to parse config with key: " + key +
                   ". Please check that config has valid meta or no meta at all.\n" + text);
        Log::Exception(e);
        // Text that can't be split is still used whole, with the default meta (type Forever,
        // priority 0), and so still takes part in the rules.
        return Fetched{Config{ConfigMeta{}, text}, fromService};
    }
}

// A cached single value is returned without asking the provider; a fetched one is stored only when
// it came from the service.
std::optional<Config> ConfigCache::GetConfig(const std::string& key, bool useMultiConfig) {
    if (useMultiConfig) {
        std::vector<Part> parts;
        // PartKeys returns its own list, so the nested calls may add to configs while this loop
        // runs.
        for (const auto& [partKey, listed] : PartKeys(key))
            if (auto part = GetConfig(partKey, false)) parts.push_back({partKey, std::move(*part)});
        if (parts.empty()) return std::nullopt;
        return Join(parts);
    }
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
    std::optional<Config> used;
    if (useMultiConfig) {
        std::vector<Part> parts;
        // The at() lookup finds its key because PartKeys takes unlisted keys from configs itself,
        // and UpdateEntry only adds or overwrites entries.
        for (const auto& [partKey, listed] : PartKeys(key)) {
            // A part the provider no longer lists has nothing fresh to compare with.
            auto part = listed ? UpdateEntry(partKey) : configs.at(partKey);
            if (part) parts.push_back({partKey, std::move(*part)});
        }
        if (!parts.empty()) used = Join(parts);
    } else {
        used = UpdateEntry(key);
    }
    if (!used) throw KeyNotFoundError("The given key '" + key + "' was not present in the dictionary.");
    return used->value;
}

std::optional<Config> ConfigCache::UpdateEntry(const std::string& key) {
    // On a key's first use this call stores the service's value, and the comparison below then
    // sets that value against a second fetch.
    auto cached = GetConfig(key, false);
    auto fresh = FetchConfig(key, false);
    if (!cached) return std::nullopt;
    // Shipped values never replace a cached one, whatever their meta says; only service values
    // reach the rules.
    if (fresh && fresh->fromService && rule->ShouldReplace(cached->meta, fresh->config.meta)) {
        configs[key] = fresh->config;
        updatedThisRun_.insert(key);
        return fresh->config;
    }
    return cached;
}

std::vector<ConfigCache::PartKey> ConfigCache::PartKeys(const std::string& prefix) {
    // Stays empty when the provider is missing or fails, and the parts then come from the cached
    // entries alone.
    std::vector<std::string> listed;
    try {
        if (Provider) listed = Provider->KeysStartingWith(prefix);
    } catch (const std::exception& e) {
        Log::Error("Failed to fetch config from provider: " + prefix);
        Log::Exception(e);
    }
    auto isListed = [&](const std::string& key) {
        return std::find(listed.begin(), listed.end(), key) != listed.end();
    };
    // Earlier versions cached the whole join under the prefix, shipped parts included; that entry
    // would pin those parts over the shipped values of this version.
    if (!isListed(prefix)) configs.erase(prefix);
    std::vector<PartKey> keys;
    // Provider order comes first, then leftover cached keys in map order: listed "shop_b",
    // "shop_a" and cached "shop_old" give b, a, old. Join keeps this order.
    for (const auto& key : listed) keys.push_back({key, true});
    // Parts the service supplied once and no longer lists stay cached, as single values do.
    for (const auto& [key, config] : configs)
        if (key.starts_with(prefix) && !isListed(key)) keys.push_back({key, false});
    return keys;
}

// Needs at least one part, since parts.front() supplies the meta when no part names a test. The
// chosen part's meta is taken whole, type and priority included.
Config ConfigCache::Join(const std::vector<Part>& parts) {
    KeyedValues values;
    const ConfigMeta* meta = nullptr;
    for (const auto& [key, config] : parts) {
        values.emplace_back(key, config.value);
        // The join reports the A/B test of the first part that takes part in one.
        if (!meta && config.meta.abTestName && !config.meta.abTestName->empty()) meta = &config.meta;
    }
    return Config{meta ? *meta : parts.front().config.meta, JoinConfigArrays(values)};
}

// Loads the entries from the save, replacing those held. Clearing updatedThisRun_ makes them all
// count as kept from an earlier launch.
void ConfigCache::Serialize(const CacheSave& save) {
    configs = save.configs;
    updatedThisRun_.clear();
}

CacheSave ConfigCache::Deserialize() const {
    return CacheSave{configs};
}

ConfigOrigin ConfigCache::OriginOf(const std::string& key, bool useMultiConfig) {
    auto keptFromEarlier = [&](const std::string& entry) {
        return configs.count(entry) && !updatedThisRun_.count(entry);
    };
    // One part kept from earlier is enough to report the whole join as cached.
    if (useMultiConfig) {
        const auto parts = PartKeys(key);
        if (std::any_of(parts.begin(), parts.end(), [&](const PartKey& part) { return keptFromEarlier(part.key); }))
            return {kSourceName, false};
    } else if (keptFromEarlier(key)) {
        return {kSourceName, false};
    }
    return Provider ? Provider->OriginOf(key, useMultiConfig) : ConfigOrigin{};
}

std::vector<std::string> ConfigCache::KeysStartingWith(const std::string& prefix) {
    std::vector<std::string> keys;
    for (auto& part : PartKeys(prefix)) keys.push_back(std::move(part.key));
    return keys;
}

}  // namespace gb::configs
