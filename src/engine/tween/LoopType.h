#pragma once
#include "engine/core/EnumNames.h"

namespace gb::engine::tween {

// How a looping tween repeats: from the start again, back and forth (each loop reverses the one
// before), or onward from where the last loop ended (each loop adds the same change again).
enum class LoopType { Restart, Yoyo, Incremental };
GB_ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

}  // namespace gb::engine::tween
