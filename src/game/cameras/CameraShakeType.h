/*
 * Names the shake presets, which GameCamerasController::ShakeCamera looks up by this value.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::cameras {

enum class CameraShakeType : std::int32_t { Light = 0, Heavy = 1 };
GB_ENUM_NAMES(CameraShakeType, Light, Heavy)

}  // namespace gb::cameras
