#pragma once
#include <string>
#include <type_traits>

#include "game/analytics/AnalyticsValue.h"

namespace gb::analytics {

// Builds an event's parameters in order: Parameters::Value().Add("level", 3).Add(...).Dictionary.
// Adding a key again replaces its value in place.
class Parameters {
public:
    static Parameters Value() { return {}; }
    Parameters& Add(const std::string& key, AnalyticsValue value) {
        for (auto& [name, existing] : Dictionary)
            if (name == key) {
                existing = std::move(value);
                return *this;
            }
        Dictionary.emplace_back(key, std::move(value));
        return *this;
    }
    // Literal texts stay texts; a plain 0 is still a number, not a null text.
    template <class Text>
    requires std::is_same_v<Text, const char*> Parameters& Add(const std::string& key, Text text) {
        return Add(key, AnalyticsValue(std::string(text)));
    }

    AnalyticsParameters Dictionary;
};

}  // namespace gb::analytics
