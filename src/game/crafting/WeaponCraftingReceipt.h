#pragma once
#include <string>

#include "game/crafting/CraftReceipt.h"

namespace gb::crafting {

// One recipe: two components (a crystal and a weapon part) make a result. All ids are compared
// exactly, case included.
struct WeaponCraftingReceipt {
    std::string resultId;
    std::string firstRequiredId;
    std::string secondRequiredId;
    bool receiptIsCommutative = true;

    template <class V>
    static void Reflect(V& v) {
        v("resultId", &WeaponCraftingReceipt::resultId);
        v("firstRequiredId", &WeaponCraftingReceipt::firstRequiredId);
        v("secondRequiredId", &WeaponCraftingReceipt::secondRequiredId);
        v("receiptIsCommutative", &WeaponCraftingReceipt::receiptIsCommutative);
    }

    // The component that completes this recipe together with `componentId`, if any.
    bool CanBeCompletedWith(const std::string& componentId, std::string& requiredComponentId) const;
    bool CheckIfCraftableWith(const std::string& first, const std::string& second) const;
    // A one-component recipe made of `first` alone.
    bool CheckIfCraftableWith(const std::string& first) const;
    CraftReceipt GetReceipt() const { return CraftReceipt{resultId}; }
};

}  // namespace gb::crafting
