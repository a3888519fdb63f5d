#pragma once
#include <string>
#include <string_view>

namespace gb::engine::serial {

// UTF-16 little-endian text (no byte-order mark is added or required) to and from UTF-8.
class Utf16 {
public:
    // Throws FormatError for an odd number of bytes or an unpaired surrogate. A leading
    // byte-order mark is skipped.
    static std::string DecodeLittleEndian(std::string_view bytes);
    // Throws FormatError for text that is not valid UTF-8.
    static std::string EncodeLittleEndian(std::string_view utf8);
};

}  // namespace gb::engine::serial
