#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::damagers {

// The one-shot particle effects; Nothing stands for "no effect".
enum class ParticleType : std::int32_t {
    Hit = 0,
    Mine = 1,
    CharacterDeath = 2,
    CockroachDeath = 3,
    Nothing = 4,
};
GB_ENUM_NAMES(ParticleType, Hit, Mine, CharacterDeath, CockroachDeath, Nothing)

}  // namespace gb::damagers
