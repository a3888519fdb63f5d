/*
 * Names the three tag routing modes, with fixed numeric values and text names.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::analytics {

enum class AnalyticsTagsRouterMode : std::int32_t { None = 0, Specific = 1, All = 2 };
GB_ENUM_NAMES(AnalyticsTagsRouterMode, None, Specific, All)

}  // namespace gb::analytics
