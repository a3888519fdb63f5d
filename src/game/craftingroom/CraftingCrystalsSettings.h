#pragma once
#include <string>
#include <vector>

#include "game/craftingroom/CraftingCrystalAnimal.h"

namespace gb::craftingroom {

// The crystals of the wheel in display order, the weapon-part view templates and the hologram
// of an empty weapon spot ("Settings/CraftingCrystalsSettings"). Templates are resource paths.
struct CraftingCrystalsSettings {
    std::vector<CraftingCrystalAnimal> animals;
    std::vector<std::string> weapons;
    std::string hologram;

    template <class V>
    static void Reflect(V& v) {
        v("animals", &CraftingCrystalsSettings::animals);
        v("weapons", &CraftingCrystalsSettings::weapons);
        v("hologram", &CraftingCrystalsSettings::hologram);
    }
};

}  // namespace gb::craftingroom
