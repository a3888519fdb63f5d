#pragma once
#include <cstdint>
#include <string_view>

#include "game/saves/ISaveComponent.h"

namespace gb::levels {

// The player's progress: the number of the level to play next. A fresh install starts at 1.
struct LevelSave : saves::ISaveComponent {
    static constexpr std::string_view SaveComponentName = "LevelSave";

    std::int32_t Level = 1;

    template <class V>
    static void Reflect(V& v) {
        v("Level", &LevelSave::Level);
    }
};

}  // namespace gb::levels
