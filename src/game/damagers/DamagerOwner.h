#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::damagers {

// Whose damagers a pool holds: the player's and the bots' never share objects.
enum class DamagerOwner : std::int32_t {
    Player = 0,
    Bot = 1,
};
GB_ENUM_NAMES(DamagerOwner, Player, Bot)

}  // namespace gb::damagers
