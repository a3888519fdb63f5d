#pragma once
#include <string>
#include <vector>

#include "game/configs/ConfigOrigin.h"

namespace gb::configs {

// Configuration values by key. Both lookups raise KeyNotFoundError for a key without a value.
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;
    virtual std::string GetConfigOf(const std::string& key) = 0;
    // The JSON arrays of every key starting with `key`, joined into one array.
    virtual std::string GetMultiConfigOf(const std::string& key) = 0;
    // The keys whose values GetMultiConfigOf(prefix) joins, in join order.
    virtual std::vector<std::string> KeysStartingWith(const std::string& prefix) = 0;
    // Where the value of the matching lookup comes from (reports and the cache's bookkeeping).
    virtual ConfigOrigin OriginOf(const std::string& key, bool useMultiConfig) = 0;
};

}  // namespace gb::configs
