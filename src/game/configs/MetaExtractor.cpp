/*
 * Cuts the first meta block out of a configuration text, parses it into the meta and leaves the
 * rest as the value. The block is located, then parsed, then removed, so a block that fails to
 * parse yields no partial result.
 */
#include "game/configs/MetaExtractor.h"

#include <cstring>

#include "engine/core/Error.h"
#include "engine/serial/Json.h"

namespace gb::configs {

Config MetaExtractor::SplitConfig(std::string_view text) const {
    Config config;
    const std::size_t position = text.find(MetaProperty);
    if (position == std::string_view::npos) {
        config.value = std::string(text);
        return config;
    }
    // Braces are counted without regard to strings: a meta block holds none in its texts.
    std::size_t start = std::string_view::npos;
    std::size_t end = std::string_view::npos;
    int depth = 0;
    // Depth for `{"a":{}}` runs 1, 2, 1, 0, so the block ends at the outer brace and not at the
    // inner one.
    for (std::size_t i = position; i < text.size() && end == std::string_view::npos; ++i) {
        if (text[i] == '{') {
            if (depth == 0) start = i;
            ++depth;
        } else if (text[i] == '}' && depth > 0) {
            if (--depth == 0) end = i;
        }
    }
    if (end == std::string_view::npos) throw FormatError("Could not extract meta. \n" + std::string(text));

    try {
        engine::serial::FromJson(engine::serial::ParseJson(text.substr(start, end - start + 1)), config.meta);
    } catch (const FormatError& e) {
        throw FormatError("Could not extract meta. \n" + std::string(text) + "\n" + e.what());
    }
    std::string value(text);
    // The object is erased before the marker because it lies behind it, which keeps `position`
    // valid: `_meta:{"priority": 2}[1,2]` becomes `_meta:[1,2]` and then `[1,2]`.
    value.erase(start, end - start + 1);
    const std::size_t markerLength = std::strlen(MetaProperty);
    const bool colon = position + markerLength < value.size() && value[position + markerLength] == ':';
    value.erase(position, markerLength + (colon ? 1 : 0));
    config.value = std::move(value);
    return config;
}

}  // namespace gb::configs
