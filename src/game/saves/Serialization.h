#pragma once
#include <cstdint>
#include <memory>

#include "game/saves/SerializationVersion.h"

namespace gb::saves {

// The process's save format versions, from the "Settings/SerializationVersion" asset.
class Serialization {
public:
    static constexpr const char* kSettingsPath = "Settings/SerializationVersion";

    static std::int32_t CurrentVersion();
    static std::int32_t MinimumVersion();
    // The asset, or nullptr when the game ships none (a set-up error the saves module reports;
    // the versions then fall back to the asset's defaults).
    static std::shared_ptr<SerializationVersion> Settings();
};

}  // namespace gb::saves
