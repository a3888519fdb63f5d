#pragma once
#include "engine/core/EnumNames.h"

namespace gb::engine::physics {

// How a force given to a rigid body is applied. Force and Acceleration act over the next
// physics step; Impulse and VelocityChange change the velocity at once. Acceleration and
// VelocityChange ignore the body's mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
GB_ENUM_NAMES(ForceMode, Force, Acceleration, Impulse, VelocityChange)

}  // namespace gb::engine::physics
