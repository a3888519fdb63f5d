/*
 * Four slide directions with explicit Int32 values, listed again for the name macro.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::tools {

enum class SlidingDirection : std::int32_t { Upside = 0, Downside = 1, Left = 2, Right = 3 };
GB_ENUM_NAMES(SlidingDirection, Upside, Downside, Left, Right)

}  // namespace gb::tools
