#pragma once
#include <vector>

#include "game/crafting/WeaponCraftingReceipt.h"

namespace gb::crafting {

// The recipe list ("Settings/WeaponCraftingSettings"); its order decides which recipe wins.
struct WeaponCraftingSettings {
    std::vector<WeaponCraftingReceipt> receipts;

    template <class V>
    static void Reflect(V& v) {
        v("receipts", &WeaponCraftingSettings::receipts);
    }
};

}  // namespace gb::crafting
