#pragma once

namespace gb::configs {

// "Settings/CacheSettings": whether remote values go through the configuration cache.
struct CacheSettings {
    bool isCacheEnabled = false;

    bool IsCacheEnabled() const { return isCacheEnabled; }

    template <class V>
    static void Reflect(V& v) {
        v("isCacheEnabled", &CacheSettings::isCacheEnabled);
    }
};

}  // namespace gb::configs
