#pragma once
#include <string>
#include <vector>

namespace gb::engine::di {
class Container;
class Injector;
}  // namespace gb::engine::di
namespace gb::engine::scene {
class Transform;
}
namespace gb::crafting {
class WeaponCrafter;
}

namespace gb::craftingroom {

class CraftingCrystalView;
class CraftingWeaponView;
struct CraftingCrystalsSettings;

// Builds the desk's crystal and weapon-part views from the crystal settings, through the
// container so their behaviours are injected.
class CraftingCrystalsFactory {
public:
    void Inject(engine::di::Injector& in);

    // Every crystal of the settings, in order. A crystal whose template is missing or carries no
    // crystal view is left out with an error line naming it.
    std::vector<CraftingCrystalView*> CreateAll(engine::scene::Transform& parent);
    CraftingWeaponView& CreateHologram(engine::scene::Transform& parent);
    // The weapon part the recipes pair with the crystal first; InvalidOperationError when the
    // recipes name none or no weapon-part template has its id.
    CraftingWeaponView& CreateWeaponFor(const std::string& crystalId, engine::scene::Transform& parent);

private:
    template <class T>
    T& Create(const std::string& templatePath, engine::scene::Transform& parent);

    const CraftingCrystalsSettings* settings_ = nullptr;
    engine::di::Container* container_ = nullptr;
    const crafting::WeaponCrafter* weaponCrafter_ = nullptr;
};

}  // namespace gb::craftingroom
