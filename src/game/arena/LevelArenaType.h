#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::arena {

// Which arena model an entry of the level customisation stands for.
enum class LevelArenaType : std::int32_t { FirstArena = 0, SecondArena = 1, ThirdArena = 2, Arena04 = 3 };
GB_ENUM_NAMES(LevelArenaType, FirstArena, SecondArena, ThirdArena, Arena04)

}  // namespace gb::arena
