#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::cameras {

// The fixed virtual cameras of the game scene.
enum class CameraType : std::int32_t { None = 0, Home = 1, Game = 2, End = 3 };
GB_ENUM_NAMES(CameraType, None, Home, Game, End)

}  // namespace gb::cameras
