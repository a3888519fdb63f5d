#pragma once
#include <optional>

#include "game/levels/LevelWeaponConfig.h"

namespace gb::levels {

// The level rewards, filled by the configuration module at start-up.
class LevelsSettingsConfig {
public:
    std::optional<levels::LevelWeaponConfig> LevelWeaponConfig;

    template <class Table>
    static void ConfigProperties(Table& t) {
        t.Json("LevelWeaponConfig", &LevelsSettingsConfig::LevelWeaponConfig, {.Key = "weapon_levels_settings"});
    }
};

}  // namespace gb::levels
