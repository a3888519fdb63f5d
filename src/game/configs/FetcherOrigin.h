#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::configs {

// The container ids of the two fetchers.
enum class FetcherOrigin : std::int32_t { Remote = 0, Local = 1 };
GB_ENUM_NAMES(FetcherOrigin, Remote, Local)

}  // namespace gb::configs
