#pragma once
#include "engine/async/Task.h"

namespace gb::configs {

class ICacheSaver {
public:
    virtual ~ICacheSaver() = default;
    // Writes the cache's table to "cache.dat"; false (logged) when it could not.
    virtual bool Save() = 0;
    // Reads "cache.dat" into the cache; a missing or unreadable file gives an empty cache.
    virtual engine::async::Task<void> Load() = 0;
};

}  // namespace gb::configs
