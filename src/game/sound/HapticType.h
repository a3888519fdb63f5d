#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::sound {

// The preset vibrations every phone can play.
enum class HapticType : std::int32_t {
    None,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};
GB_ENUM_NAMES(HapticType, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
              RigidImpact, SoftImpact)

}  // namespace gb::sound
