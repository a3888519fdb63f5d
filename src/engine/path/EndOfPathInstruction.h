#pragma once
#include "engine/core/EnumNames.h"

namespace gb::engine::path {

// What a distance beyond either end of an open path means: start again from the
// beginning, run back the way it came, or stay at the end.
enum class EndOfPathInstruction { Loop, Reverse, Stop };
GB_ENUM_NAMES(EndOfPathInstruction, Loop, Reverse, Stop)

}  // namespace gb::engine::path
