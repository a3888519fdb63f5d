#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::minions {

// What a swarm is doing: standing around its car, or attacking an enemy.
enum class GroupStateType : std::int32_t {
    Stand = 0,
    Attack = 1,
};
GB_ENUM_NAMES(GroupStateType, Stand, Attack)

}  // namespace gb::minions
