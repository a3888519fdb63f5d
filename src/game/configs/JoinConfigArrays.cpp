/*
 * Joins the arrays as text, without parsing their items, so an item's formatting is kept as
 * written.
 */
#include "game/configs/JoinConfigArrays.h"

#include <string_view>

#include "engine/core/Error.h"

namespace gb::configs {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string JoinConfigArrays(const KeyedValues& values) {
    std::string joined = "[";
    for (const auto& [key, text] : values) {
        std::string_view value = Trim(text);
        if (value.empty()) continue;
        // A single character has no pair of brackets to strip, and size() - 2 would wrap around to
        // a huge unsigned length.
        if (value.size() < 2) throw FormatError("Config of " + key + " is not a JSON array: " + text);
        // "[]" (or "[ ]") has no items: appending its inside would leave an empty item, "[a,]".
        const std::string_view items = Trim(value.substr(1, value.size() - 2));
        if (items.empty()) continue;
        // Length 1 means only the opening bracket is there, so no comma is due: "[1,2]", "[]" and
        // "[3]" give "[1,2,3]".
        if (joined.size() > 1) joined += ",";
        joined.append(items);
    }
    joined += "]";
    return joined;
}

}  // namespace gb::configs
