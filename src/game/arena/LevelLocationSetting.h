#pragma once
#include <cstdint>
#include <string>

#include "game/arena/LevelLocationType.h"

namespace gb::arena {

// The backdrop of a band of level numbers: it is used up to and including `levelNumber`.
struct LevelLocationSetting {
    std::int32_t levelNumber = 0;
    LevelLocationType levelLocationType = LevelLocationType::FirstLocation;
    std::string location;  // template resource path, "Levels/Locations/<Name>"
    std::string sprite;    // picture of the level progress bar

    template <class V>
    static void Reflect(V& v) {
        v("levelNumber", &LevelLocationSetting::levelNumber);
        v("levelLocationType", &LevelLocationSetting::levelLocationType);
        v("location", &LevelLocationSetting::location);
        v("sprite", &LevelLocationSetting::sprite);
    }
};

}  // namespace gb::arena
