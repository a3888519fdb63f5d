#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace gb::configs::sdk {

// The remote configuration service as the game uses it: fetch a document of key/value pairs,
// activate what was fetched, then read the active values. A failed fetch faults its task with
// a RemoteConfigError.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // A fetch within `cacheExpiration` of the last successful one may answer from what that
    // one stored instead of asking the server.
    virtual engine::async::Task<void> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    // Makes the last fetched values the active ones; false when nothing new was fetched.
    virtual bool Activate() = 0;
    // The active keys starting with `prefix`.
    virtual std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const = 0;
    // The active value of `key`; empty when there is none.
    virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace gb::configs::sdk
