/*
 * Turns template paths from the settings into live crystal, weapon-part and hologram views under a
 * parent transform. Views are built in Create, which loads the template, instantiates it through
 * the container and insists on the wanted view at the root. CreateAll catches a failure per
 * crystal and carries on, while CreateHologram and CreateWeaponFor let it reach their caller.
 * Inject has to run first, since the pointers it fills start out null.
 */
#include "game/craftingroom/CraftingCrystalsFactory.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "game/crafting/WeaponCrafter.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingCrystalsSettings.h"
#include "game/craftingroom/CraftingWeaponView.h"
#include "game/craftingroom/RoomWorld.h"

namespace gb::craftingroom {
namespace {
// The id a view template declares on its root, without building it.
std::string DeclaredId(const engine::scene::Template& source) {
    const auto components = source.root.find("components");
    if (components == source.root.end() || !components->is_array()) return {};
    // The first component with a string CrystalId decides; one without the field, or with a value
    // of another type, is passed over.
    for (const auto& component : *components)
        if (auto id = component.find("CrystalId"); id != component.end() && id->is_string())
            return id->get<std::string>();
    return {};
}
}  // namespace

void CraftingCrystalsFactory::Inject(engine::di::Injector& in) {
    in(settings_)(container_)(weaponCrafter_);
}

template <class T>
T& CraftingCrystalsFactory::Create(const std::string& templatePath, engine::scene::Transform& parent) {
    auto source = engine::scene::Resources::LoadTemplate(templatePath);
    if (!source) throw InvalidOperationError("The crafting template " + templatePath + " is missing");
    engine::scene::InstantiateOptions options;
    options.parent = &parent;
    engine::scene::GameObject& copy = container_->InstantiatePrefab(*source, options);
    if (T* view = copy.GetComponent<T>()) return *view;
    // The copy already hangs under the parent here, so it is removed before the throw; otherwise a
    // stray object would stay in the room.
    DestroyRoomObject(copy);
    throw InvalidOperationError("The crafting template " + templatePath + " has no " + TypeName<T>() + " on its root");
}

std::vector<CraftingCrystalView*> CraftingCrystalsFactory::CreateAll(engine::scene::Transform& parent) {
    // Skipped crystals leave no gap, so an index here need not match the settings: with three
    // animals and the second failing, the third is at index 1.
    std::vector<CraftingCrystalView*> crystals;
    for (const CraftingCrystalAnimal& animal : settings_->animals) {
        try {
            crystals.push_back(&Create<CraftingCrystalView>(animal.crystal, parent));
        } catch (const std::exception& error) {
            engine::core::Log::Error("The crystal " + animal.name + " is left off the wheel: " + error.what());
        }
    }
    return crystals;
}

CraftingWeaponView& CraftingCrystalsFactory::CreateHologram(engine::scene::Transform& parent) {
    return Create<CraftingWeaponView>(settings_->hologram, parent);
}

CraftingWeaponView& CraftingCrystalsFactory::CreateWeaponFor(const std::string& crystalId,
                                                             engine::scene::Transform& parent) {
    const auto partners = weaponCrafter_->GetCraftComponentsFor(crystalId);
    if (partners.empty())
        throw InvalidOperationError("No recipe pairs the crystal " + crystalId + " with a weapon part");
    // Only the first partner counts: for partners {A, B} a template declaring B is passed over.
    // Ids are read from the loaded template data, so nothing is instantiated until one matches.
    for (const std::string& weapon : settings_->weapons) {
        auto source = engine::scene::Resources::LoadTemplate(weapon);
        if (source && DeclaredId(*source) == partners.front()) return Create<CraftingWeaponView>(weapon, parent);
    }
    throw InvalidOperationError("No weapon-part template has the id " + partners.front());
}

}  // namespace gb::craftingroom
