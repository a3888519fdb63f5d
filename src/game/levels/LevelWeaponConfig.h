#pragma once
#include <vector>

#include "game/levels/LevelWeapon.h"

namespace gb::levels {

// Which levels grant which item.
struct LevelWeaponConfig {
    std::vector<LevelWeapon> LevelsWeapons;

    template <class V>
    static void Reflect(V& v) {
        v("LevelsWeapons", &LevelWeaponConfig::LevelsWeapons);
    }
};

}  // namespace gb::levels
