#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gb::engine::serial {

// The bridge between JSON values and BSON documents (BSON 1.1). Inside values: strings are UTF-8
// strings, integers int32 when they fit and int64 otherwise, other numbers doubles, and
// {"$date": <ms>} (UtcDateTime's JSON form) a UTC datetime; object members holding null are left out.
class Bson {
public:
    // A document's top-level members in stored order. BSON allows a name to repeat, so this is a
    // list rather than a JSON object, which keeps neither order nor repeats.
    using Members = std::vector<std::pair<std::string, nlohmann::json>>;

    // Documents nest at most this deep; deeper input is refused rather than followed.
    static constexpr int kMaxDepth = 64;

    // Throws FormatError for what BSON cannot hold: invalid UTF-8, a name with a NUL character,
    // an unsigned integer beyond int64, binary data.
    static std::string Write(const Members& document);

    // Reads bytes that must be exactly one valid document. Throws FormatError for anything else:
    // a wrong length, damaged elements, invalid UTF-8, non-finite numbers, nesting beyond kMaxDepth,
    // or element types outside the JSON model (binary, object ids, regular expressions, ...).
    // Within nested objects a repeated name keeps its last value.
    static Members Read(std::string_view bytes);
};

}  // namespace gb::engine::serial
