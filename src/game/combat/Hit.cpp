#include "game/combat/Hit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rounding.h"

namespace gb::combat {

const Hit Hit::EmptyHit{};

std::int32_t Hit::RealDamage() const {
    // The debuff is decimal data: 0.9 means exactly 90 %. In binary floats 1 - 0.9f is a hair
    // above 0.1, which would turn the half in 5 x 0.1 into a 1, so the fraction is counted in
    // millionths and the product is exact. Values outside 0..1 (or NaN) are clamped, so a
    // debuff can neither heal nor multiply damage.
    constexpr std::int64_t kMillion = 1'000'000;
    const double fraction = std::isnan(damageDebuf01) ? 0.0 : std::clamp(static_cast<double>(damageDebuf01), 0.0, 1.0);
    const std::int64_t kept = kMillion - std::llround(fraction * kMillion);
    return engine::core::RoundToEven(static_cast<double>(damage * kept) / kMillion);
}

}  // namespace gb::combat
