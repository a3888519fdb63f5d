#pragma once
#include <cstdint>
#include <string>

#include "game/arena/LevelArenaType.h"

namespace gb::arena {

// The arena model of a band of level numbers: it is used up to and including `levelNumber`.
struct LevelArenaSetting {
    std::int32_t levelNumber = 0;
    LevelArenaType levelArenaType = LevelArenaType::FirstArena;
    std::string arena;   // template resource path, "Levels/Arenas/<Name>"
    std::string sprite;  // picture of the level progress bar

    template <class V>
    static void Reflect(V& v) {
        v("levelNumber", &LevelArenaSetting::levelNumber);
        v("levelArenaType", &LevelArenaSetting::levelArenaType);
        v("arena", &LevelArenaSetting::arena);
        v("sprite", &LevelArenaSetting::sprite);
    }
};

}  // namespace gb::arena
