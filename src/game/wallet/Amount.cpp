#include "game/wallet/Amount.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace gb::wallet {

std::string Amount::ToString() const {
    double a = value;
    if (std::isnan(a)) return "NaN";
    if (a < 1000) {
        // Truncated toward zero; amounts beyond the 32-bit range show its limit.
        const double truncated = std::trunc(a);
        constexpr double kMin = std::numeric_limits<std::int32_t>::min();
        return std::to_string(truncated < kMin ? std::numeric_limits<std::int32_t>::min()
                                               : static_cast<std::int32_t>(truncated));
    }
    std::size_t n = 0;
    // Rounding first makes 999 999 show 1.00M rather than 1000.00k.
    while (n < Postfixes.size() && std::nearbyint(a) >= 1000) {
        ++n;
        a /= 1000;
    }
    if (n >= Postfixes.size()) return "Infinity";
    return Format("{0:.2f}{1}", std::nearbyint(a * 100) / 100, Postfixes[n]);
}

}  // namespace gb::wallet
