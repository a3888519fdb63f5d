#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::minions {

// The steering behaviours of a swarm agent, as bits of a set.
enum class BehaviourType : std::int32_t {
    AvoidObstacles = 1,
    Cohesion = 2,
    Seek = 4,
    Separation = 8,
    Wander = 16,
};
GB_ENUM_NAMES(BehaviourType, AvoidObstacles, Cohesion, Seek, Separation, Wander)

}  // namespace gb::minions
