#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::sound {

// The three player switches.
enum class SettingsType : std::int32_t { Sound = 0, Music = 1, Vibration = 2 };
GB_ENUM_NAMES(SettingsType, Sound, Music, Vibration)

}  // namespace gb::sound
