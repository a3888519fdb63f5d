#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::ui {

// Which canvas a window goes to. Every window the game opens goes to a Local root.
enum class UiRootType : std::int32_t { Global = 0, Local = 1 };
GB_ENUM_NAMES(UiRootType, Global, Local)

}  // namespace gb::ui
