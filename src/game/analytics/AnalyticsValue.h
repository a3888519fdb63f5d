#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace gb::analytics {

// One parameter value of an event. A decimal number travels as a double: the language has
// no decimal type and every service downstream takes doubles. A flag reaches the services
// that only know numbers and texts as its text, "True" or "False".
using AnalyticsValue = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;

// The parameters of one event, in the order they were added (the services keep that order).
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The value as text: numbers in their shortest exact form, flags as "True"/"False", strings unchanged.
std::string ToText(const AnalyticsValue& value);

}  // namespace gb::analytics
