#pragma once
#include <map>
#include <string>

#include "game/configs/Config.h"

namespace gb::configs {

// The cache's table as "cache.dat" stores it.
struct CacheSave {
    std::map<std::string, Config> configs;

    template <class V>
    static void Reflect(V& v) {
        v("configs", &CacheSave::configs);
    }
};

}  // namespace gb::configs
