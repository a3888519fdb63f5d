#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/configs/IPostProcessable.h"
#include "game/levels/LevelConfig.h"
#include "game/levels/LevelSettings.h"
#include "game/levels/StraightLevelsOrder.h"

namespace gb::levels {

// The level configuration, filled by the configuration module at start-up. The level list is
// spread over every key starting with "level_", each a JSON array of levels.
class LevelBasedConfigs : public configs::IPostProcessable {
public:
    std::optional<StraightLevelsOrder> LevelsOrder;
    std::optional<levels::LevelSettings> LevelSettings;
    std::optional<std::vector<LevelConfig>> LevelConfigs;
    // Display names of the computer-driven cars.
    std::optional<std::vector<std::string>> Names;

    template <class Table>
    static void ConfigProperties(Table& t) {
        t.Json("LevelsOrder", &LevelBasedConfigs::LevelsOrder, {.Key = "levels_order"});
        t.Json("LevelSettings", &LevelBasedConfigs::LevelSettings, {.Key = "levels_settings"});
        t.Json("LevelConfigs", &LevelBasedConfigs::LevelConfigs, {.Key = "level_", .IsMultiConfig = true});
        t.Json("Names", &LevelBasedConfigs::Names, {.Key = "names"});
    }

    void PostProcess() override {}
};

}  // namespace gb::levels
