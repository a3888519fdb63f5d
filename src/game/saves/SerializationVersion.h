#pragma once
#include <cstdint>

namespace gb::saves {

// The settings asset "Settings/SerializationVersion": the save format version written now, and
// the oldest version that is still read (older saves start the player afresh).
struct SerializationVersion {
    std::int32_t currentVersion = 8;
    std::int32_t minimumVersion = 8;

    template <class V>
    static void Reflect(V& v) {
        v("currentVersion", &SerializationVersion::currentVersion);
        v("minimumVersion", &SerializationVersion::minimumVersion);
    }
};

}  // namespace gb::saves
