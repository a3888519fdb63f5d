#pragma once
#include <cmath>
#include <cstdint>

namespace gb::engine::core {

// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// the rounding every damage and display figure of the game uses.
// Values outside the int32 range saturate and NaN gives 0, instead of an undefined cast.
inline std::int32_t RoundToEven(double value) {
    double rounded = std::nearbyint(value);
    if (std::isnan(rounded)) return 0;
    if (rounded >= 2147483647.0) return INT32_MAX;
    if (rounded <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace gb::engine::core
