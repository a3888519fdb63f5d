#pragma once
#include <cstdint>
#include <vector>

#include "game/arena/LevelArenaSetting.h"
#include "game/arena/LevelLocationSetting.h"

namespace gb::arena {

// How arenas are dressed by level number. Each list holds bands in ascending `levelNumber`;
// the bands repeat with a period of the largest `levelNumber` + 1.
class LevelCustomizationSettings {
public:
    std::vector<LevelLocationSetting> levelWaterSettings;
    std::vector<LevelArenaSetting> levelArenaSettings;

    template <class V>
    static void Reflect(V& v) {
        v("levelWaterSettings", &LevelCustomizationSettings::levelWaterSettings);
        v("levelArenaSettings", &LevelCustomizationSettings::levelArenaSettings);
    }

    // The band of `level`: l = level mod period, then the first entry whose levelNumber >= l.
    // Throws InvalidOperationError for an empty list, or one without a levelNumber of 0 or more.
    const LevelLocationSetting& GetWaterSettingBy(std::int32_t level) const;
    const LevelArenaSetting& GetArenaSettingBy(std::int32_t level) const;
};

}  // namespace gb::arena
