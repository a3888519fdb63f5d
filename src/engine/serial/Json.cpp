#include "engine/serial/Json.h"

#include "engine/core/Error.h"

namespace gb::engine::serial {

nlohmann::json ParseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; the rest says what and where.
        std::string_view message = error.what();
        if (auto end = message.find("] "); message.starts_with('[') && end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
        throw FormatError("Invalid JSON: " + std::string(message));
    }
}

}  // namespace gb::engine::serial
