#pragma once
#include <optional>
#include <string>

#include "game/configs/CacheSave.h"

namespace gb::configs {

class IConfigCache {
public:
    virtual ~IConfigCache() = default;
    // The cached value, updated from the provider where the rules say so; KeyNotFoundError when
    // neither the cache nor the provider has one.
    virtual std::string GetOrUpdateConfig(const std::string& key, bool useMultiConfig) = 0;
    // The cached entry, fetched from the provider when there is none yet.
    virtual std::optional<Config> GetConfig(const std::string& key, bool useMultiConfig) = 0;
    // Replaces the table with the save's.
    virtual void Serialize(const CacheSave& save) = 0;
    virtual CacheSave Deserialize() const = 0;
};

}  // namespace gb::configs
