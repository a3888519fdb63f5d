#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/cars/CarType.h"
#include "game/saves/ISaveComponent.h"

namespace gb::crafting {

// The car types the player has started levels with: in order of first use, and how many
// battles each one was driven in (by car type name).
struct CarUsageSave : saves::ISaveComponent {
    static constexpr std::string_view SaveComponentName = "CarUsageSave";

    std::vector<cars::CarType> UsedCarTypes;
    std::map<std::string, std::int32_t> BattlesDriven;

    template <class V>
    static void Reflect(V& v) {
        v("UsedCarTypes", &CarUsageSave::UsedCarTypes);
        v("BattlesDriven", &CarUsageSave::BattlesDriven);
    }
};

}  // namespace gb::crafting
