/*
 * Scans the recipe list from the front for each question and leaves the matching to the recipe
 * itself. Only the component list is cached, so changed recipes show in the partner and craft
 * look-ups at once, but in GetCraftComponents only after UpdateCraftComponents runs again.
 */
#include "game/crafting/WeaponCrafter.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "game/crafting/WeaponCraftingSettings.h"

namespace gb::crafting {
namespace {
void AppendOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
}  // namespace

void WeaponCrafter::Inject(engine::di::Injector& in) {
    in(settings_);
}

void WeaponCrafter::UpdateCraftComponents() {
    craftComponents_.clear();
    // Recipes A+B and A+C give the components A, B, C: the repeated A keeps its first place.
    for (const WeaponCraftingReceipt& receipt : settings_->receipts) {
        AppendOnce(craftComponents_, receipt.firstRequiredId);
        AppendOnce(craftComponents_, receipt.secondRequiredId);
    }
}

std::vector<std::string> WeaponCrafter::GetCraftComponentsFor(const std::string& componentId) const {
    std::vector<std::string> partners;
    // Overwritten by each recipe asked, and read only when that recipe reports a match.
    std::string partner;
    for (const WeaponCraftingReceipt& receipt : settings_->receipts)
        if (receipt.CanBeCompletedWith(componentId, partner)) AppendOnce(partners, partner);
    return partners;
}

std::optional<CraftReceipt> WeaponCrafter::TryCraftWith(const std::string& firstComponent,
                                                        const std::string& secondComponent) const {
    for (const WeaponCraftingReceipt& receipt : settings_->receipts)
        if (receipt.CheckIfCraftableWith(firstComponent, secondComponent)) return receipt.GetReceipt();
    return std::nullopt;
}

}  // namespace gb::crafting
