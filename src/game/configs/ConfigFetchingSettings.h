#pragma once
#include <cstdint>

namespace gb::configs {

// "Settings/ConfigFetchingSettings": how long start-up waits for the remote configuration
// before it fills the settings with what it has. Wall time.
struct ConfigFetchingSettings {
    std::int32_t remoteWaitMilliseconds = 5000;

    template <class V>
    static void Reflect(V& v) {
        v("remoteWaitMilliseconds", &ConfigFetchingSettings::remoteWaitMilliseconds);
    }
};

}  // namespace gb::configs
