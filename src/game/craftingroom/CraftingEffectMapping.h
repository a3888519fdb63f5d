#pragma once
#include <string>

namespace gb::craftingroom {

// The particle effect a crafted result shows with, by result id.
struct CraftingEffectMapping {
    std::string craftResultId;
    std::string effectPrefab;  // particle effect template

    template <class V>
    static void Reflect(V& v) {
        v("craftResultId", &CraftingEffectMapping::craftResultId);
        v("effectPrefab", &CraftingEffectMapping::effectPrefab);
    }
};

}  // namespace gb::craftingroom
