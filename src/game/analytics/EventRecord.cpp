#include "game/analytics/EventRecord.h"

#include <nlohmann/json.hpp>

namespace gb::analytics {

std::string EventRecord::ToJsonLine() const {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) std::visit([&, &key = key](const auto& v) { values[key] = v; }, value);
    nlohmann::ordered_json line = {
        {"time", time.ToIso8601()}, {"tag", tag}, {"event", name}, {"parameters", std::move(values)}};
    // Invalid UTF-8 in a text is replaced rather than making the line unwritable.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace gb::analytics
