#pragma once
#include <compare>
#include <cstdint>

namespace gb::configs {

// An application version, ordered by major, then minor, then build.
struct AppVersion {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t build = 0;

    auto operator<=>(const AppVersion&) const = default;
};

}  // namespace gb::configs
