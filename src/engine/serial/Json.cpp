#include "engine/serial/Json.h"

#include <string>

#include "engine/core/Error.h"

namespace gb::engine::serial {
namespace {

using Event = nlohmann::json::parse_event_t;

// Parses with the depth guard in front of `inspect`, which sees every parse event as nlohmann's
// callbacks do (returning false drops the value just parsed).
template <class Inspect>
nlohmann::json ParseGuarded(std::string_view text, Inspect inspect) {
    // The parser keeps its own stack; the guard refuses depth before anything walks the value.
    const nlohmann::json::parser_callback_t callback = [&](int depth, Event event, nlohmann::json& parsed) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxJsonDepth)
            throw FormatError("Invalid JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return inspect(depth, event, parsed);
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), callback);
    } catch (const nlohmann::json::exception& error) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; the rest says what and where.
        std::string_view message = error.what();
        if (auto end = message.find("] "); message.starts_with('[') && end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
        throw FormatError("Invalid JSON: " + std::string(message));
    }
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) {
    return ParseGuarded(text, [](int, Event, nlohmann::json&) { return true; });
}

JsonMembers ParseJsonMembers(std::string_view text) {
    JsonMembers members;
    bool isObject = false;
    // Each top-level member is taken out as soon as it is complete and dropped from the parsed
    // object, so a repeated name cannot merge into the first.
    auto take = [&](int depth, Event event, nlohmann::json& parsed) {
        if (depth == 0 && event == Event::object_start) isObject = true;
        if (depth != 1 || !isObject) return true;
        if (event == Event::key) {
            members.emplace_back(parsed.get<std::string>(), nullptr);
            return true;
        }
        if (event == Event::value || event == Event::object_end || event == Event::array_end) {
            members.back().second = std::move(parsed);
            return false;
        }
        return true;
    };
    const nlohmann::json whole = ParseGuarded(text, take);
    if (!isObject || !whole.is_object()) throw FormatError("Invalid JSON: expected an object");
    return members;
}

}  // namespace gb::engine::serial
