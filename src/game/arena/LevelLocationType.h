#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::arena {

// Which backdrop an entry of the level customisation stands for.
enum class LevelLocationType : std::int32_t { FirstLocation = 0, SecondLocation = 1, ThirdLocation = 2, ForthLocation = 3 };
GB_ENUM_NAMES(LevelLocationType, FirstLocation, SecondLocation, ThirdLocation, ForthLocation)

}  // namespace gb::arena
