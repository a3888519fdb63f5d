#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::core {

// Build types a module supports; a flag set.
enum class BuildType : std::int32_t { Debug = 1, Release = 2, Any = 3 };
GB_ENUM_NAMES(BuildType, Debug, Release, Any)

// Platforms a module supports; a flag set.
enum class PlatformType : std::int32_t { Editor = 1, IOS = 2, Android = 4, Mobile = 6, Any = 7 };
GB_ENUM_NAMES(PlatformType, Editor, IOS, Android, Mobile, Any)

// Installation order of modules: smaller installs earlier.
enum class Priority : std::int32_t { Highest = 5, High = 10, Simple = 100, Low = 1000 };
GB_ENUM_NAMES(Priority, Highest, High, Simple, Low)

inline bool Contains(BuildType set, BuildType value) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(value)) != 0;
}
inline bool Contains(PlatformType set, PlatformType value) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(value)) != 0;
}

}  // namespace gb::core
