#pragma once
#include <string>

#include "engine/di/MemoryPool.h"

namespace gb::damagers {

// One pool of a pooled family: the template its objects are copies of, its key and its
// sizes.
template <class Id>
struct PoolSettingsEntry {
    std::string prefab;  // resource path of the template, "Prefabs/Bullets/SimpleBullet"
    Id id;
    engine::di::PoolSettings memoryPoolSettings;

    template <class V>
    static void Reflect(V& v) {
        v("prefab", &PoolSettingsEntry::prefab);
        v("id", &PoolSettingsEntry::id);
        v("memoryPoolSettings", &PoolSettingsEntry::memoryPoolSettings);
    }
};

}  // namespace gb::damagers
