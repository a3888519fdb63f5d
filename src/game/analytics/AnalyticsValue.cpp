/*
 * Turns a parameter value into text by visiting whichever alternative it holds.
 */
#include "game/analytics/AnalyticsValue.h"

#include "engine/core/Format.h"

namespace gb::analytics {

std::string ToText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            // The branch is chosen at compile time for each alternative, so strings bypass
            // formatting.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return v;
            else
                return Format("{0}", v);
        },
        value);
}

}  // namespace gb::analytics
