#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/craftingroom/CraftingEffectMapping.h"

namespace gb::craftingroom {

// The bench's particle effects: one shown for every craft, and one per result where given.
struct CraftingViewSettings {
    std::string baseCraftingEffectPrefab;
    std::vector<CraftingEffectMapping> craftingEffects;

    template <class V>
    static void Reflect(V& v) {
        v("baseCraftingEffectPrefab", &CraftingViewSettings::baseCraftingEffectPrefab);
        v("craftingEffects", &CraftingViewSettings::craftingEffects);
    }

    const std::string& BaseCraftingEffect() const { return baseCraftingEffectPrefab; }
    // The template of the first mapping for that result, or nothing.
    std::optional<std::string> GetCraftEffectFor(const std::string& craftResultId) const {
        for (const auto& mapping : craftingEffects)
            if (mapping.craftResultId == craftResultId) return mapping.effectPrefab;
        return std::nullopt;
    }
};

}  // namespace gb::craftingroom
