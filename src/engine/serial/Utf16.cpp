/*
 * Converts text between UTF-16 little-endian bytes and UTF-8 by way of single code points.
 * Decoding joins surrogate pairs and appends each code point as UTF-8; encoding reads and
 * validates one UTF-8 sequence at a time and splits code points above U+FFFF into pairs. Malformed
 * input throws FormatError, so no partial result is returned.
 */
#include "engine/serial/Utf16.h"

#include <cstdint>

#include "engine/core/Error.h"

namespace gb::engine::serial {
namespace {

// Checks nothing itself and relies on the caller for a valid code point. The lead byte's high bits
// tell the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUnit(std::string& out, char16_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

// The code point starting at `pos`, advancing past it; rejects overlong forms, surrogates and
// values beyond U+10FFFF, as UTF-8 requires.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    std::size_t length;
    char32_t c;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        throw FormatError("Invalid UTF-8 text");
    }
    if (pos + length > text.size()) throw FormatError("Invalid UTF-8 text");
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) throw FormatError("Invalid UTF-8 text");
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    // Indexed by sequence length: the least value that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, so it is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) throw FormatError("Invalid UTF-8 text");
    pos += length;
    return c;
}

}  // namespace

std::string Utf16::DecodeLittleEndian(std::string_view bytes) {
    if (bytes.size() % 2 != 0) throw FormatError("UTF-16 text has an odd number of bytes");
    auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                     (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    // A leading byte-order mark, as editors write it, is not part of the text.
    const std::size_t start = bytes.size() >= 2 && unit(0) == 0xFEFF ? 2 : 0;
    for (std::size_t i = start; i < bytes.size(); i += 2) {
        const char16_t first = unit(i);
        if (first >= 0xDC00 && first <= 0xDFFF) throw FormatError("UTF-16 text has an unpaired surrogate");
        if (first < 0xD800 || first > 0xDBFF) {
            AppendUtf8(out, first);
            continue;
        }
        // The second unit ends at byte i + 3, so text that stops after a high surrogate is refused
        // before anything is read past the end.
        if (i + 3 >= bytes.size()) throw FormatError("UTF-16 text has an unpaired surrogate");
        const char16_t second = unit(i + 2);
        if (second < 0xDC00 || second > 0xDFFF) throw FormatError("UTF-16 text has an unpaired surrogate");
        // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (second - 0xDC00));
        // Skips one unit of the pair; the loop's own step skips the other.
        i += 2;
    }
    return out;
}

std::string Utf16::EncodeLittleEndian(std::string_view utf8) {
    std::string out;
    // Enough for any input: one to three UTF-8 bytes become two output bytes, and four become
    // four.
    out.reserve(utf8.size() * 2);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, pos);
        if (c < 0x10000) {
            AppendUnit(out, static_cast<char16_t>(c));
        } else {
            // U+1F600 less 0x10000 is 0xF600: its top ten bits 0x3D give D83D, its low ten bits
            // 0x200 give DE00.
            AppendUnit(out, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            AppendUnit(out, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

}  // namespace gb::engine::serial
