#pragma once
#include <glm/vec4.hpp>
#include <string>

namespace gb::craftingroom {

// One crystal of the wheel: its id (a car type name) and its view template.
struct CraftingCrystalAnimal {
    std::string name;
    std::string crystal;  // template resource path of a CraftingCrystalView
    glm::vec4 upperColor{1};
    glm::vec4 lowerColor{1};
    std::string icon;

    template <class V>
    static void Reflect(V& v) {
        v("name", &CraftingCrystalAnimal::name);
        v("crystal", &CraftingCrystalAnimal::crystal);
        v("upperColor", &CraftingCrystalAnimal::upperColor);
        v("lowerColor", &CraftingCrystalAnimal::lowerColor);
        v("icon", &CraftingCrystalAnimal::icon);
    }
};

}  // namespace gb::craftingroom
