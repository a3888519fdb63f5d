#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Interfaces.h"
#include "game/crafting/CraftReceipt.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::crafting {

struct WeaponCraftingSettings;

// Matches components against the recipes. Component and partner lists keep first-seen order
// over the recipe list, so the first recipe naming a crystal decides its weapon part.
class WeaponCrafter : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override { UpdateCraftComponents(); }

    void UpdateCraftComponents();
    std::vector<std::string> GetCraftComponents() const { return craftComponents_; }
    std::vector<std::string> GetCraftComponentsFor(const std::string& componentId) const;
    // The first recipe made of the two, in either order where it allows; nothing otherwise.
    std::optional<CraftReceipt> TryCraftWith(const std::string& firstComponent,
                                             const std::string& secondComponent) const;

private:
    const WeaponCraftingSettings* settings_ = nullptr;
    std::vector<std::string> craftComponents_;
};

}  // namespace gb::crafting
