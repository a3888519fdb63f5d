/*
 * Compares the given ids with the two required ones, in stored order first and swapped only if the
 * recipe is commutative.
 */
#include "game/crafting/WeaponCraftingReceipt.h"

namespace gb::crafting {

bool WeaponCraftingReceipt::CanBeCompletedWith(const std::string& componentId, std::string& requiredComponentId) const {
    if (componentId == firstRequiredId) {
        requiredComponentId = secondRequiredId;
        return true;
    }
    // For a recipe A+B, asking with B yields A only when order does not matter; asking with A
    // yields B either way.
    if (receiptIsCommutative && componentId == secondRequiredId) {
        requiredComponentId = firstRequiredId;
        return true;
    }
    // Cleared so that a caller reusing the string does not see an earlier recipe's partner.
    requiredComponentId.clear();
    return false;
}

bool WeaponCraftingReceipt::CheckIfCraftableWith(const std::string& first, const std::string& second) const {
    if (first == firstRequiredId && second == secondRequiredId) return true;
    return receiptIsCommutative && first == secondRequiredId && second == firstRequiredId;
}

bool WeaponCraftingReceipt::CheckIfCraftableWith(const std::string& first) const {
    // An empty required id marks the slot a one-component recipe leaves unused.
    if (first == firstRequiredId && secondRequiredId.empty()) return true;
    return receiptIsCommutative && first == secondRequiredId && firstRequiredId.empty();
}

}  // namespace gb::crafting
