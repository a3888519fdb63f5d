#pragma once
#include "engine/core/EnumNames.h"

namespace gb::engine::physics {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { Collide, Ignore };
GB_ENUM_NAMES(QueryTriggerInteraction, Collide, Ignore)

}  // namespace gb::engine::physics
