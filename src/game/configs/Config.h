#pragma once
#include <string>

#include "game/configs/ConfigMeta.h"

namespace gb::configs {

// A configuration value split from its meta block.
struct Config {
    ConfigMeta meta;
    std::string value;

    template <class V>
    static void Reflect(V& v) {
        v("meta", &Config::meta);
        v("value", &Config::value);
    }

    bool operator==(const Config&) const = default;
};

}  // namespace gb::configs
