/*
 * Gives a vertical direction two values and hands both enumerators to GB_ENUM_NAMES.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace gb::ui {

enum class MoveDirection { Down = 0, Up = 1 };
GB_ENUM_NAMES(MoveDirection, Down, Up)

}  // namespace gb::ui
