/*
 * Checks the conversion between UTF-8 and little-endian UTF-16 in both directions, and that
 * malformed input on either side throws FormatError instead of being replaced or dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Error.h"
#include "engine/serial/Utf16.h"

namespace gb::engine::serial::test {
namespace {

TEST(Utf16Test, EncodesAndDecodesLittleEndianIncludingSurrogatePairs) {
    // "A", "ü" (U+00FC), "€" (U+20AC) and a car (U+1F697, a surrogate pair).
    const std::string utf8 = "A\xc3\xbc\xe2\x82\xac\xf0\x9f\x9a\x97";
    // The length is given because the text holds zero bytes. U+1F697 less 0x10000 is 0xF697, whose
    // upper and lower ten bits give D83D and DE97.
    const std::string utf16("A\0\xfc\0\xac\x20\x3d\xd8\x97\xde", 10);

    EXPECT_EQ(Utf16::EncodeLittleEndian(utf8), utf16);
    EXPECT_EQ(Utf16::DecodeLittleEndian(utf16), utf8);
    EXPECT_EQ(Utf16::DecodeLittleEndian(""), "");
}

TEST(Utf16Test, RefusesBrokenText) {
    // An odd byte count, a lone high surrogate, a lone low one, and a high one followed by a plain
    // letter.
    for (const std::string& bytes : {std::string("A\0B", 3), std::string("\x3d\xd8", 2), std::string("\x97\xde", 2),
                                     std::string("\x3d\xd8"
                                                 "A\0",
                                                 4)}) {
        EXPECT_THROW(Utf16::DecodeLittleEndian(bytes), FormatError);
    }
    // An invalid byte, a cut-off sequence, an overlong slash, an encoded surrogate and a value
    // past U+10FFFF.
    for (const std::string& text : {std::string("\xff"), std::string("\xc3"), std::string("\xc0\xaf"),
                                    std::string("\xed\xa0\x80"), std::string("\xf4\x90\x80\x80")}) {
        EXPECT_THROW(Utf16::EncodeLittleEndian(text), FormatError);
    }
}

TEST(Utf16Test, SkipsALeadingByteOrderMark) {
    const std::string bytes = Utf16::EncodeLittleEndian("Zoë");
    EXPECT_EQ(bytes.substr(0, 2), std::string("Z\0", 2)) << "no mark is written";
    EXPECT_EQ(Utf16::DecodeLittleEndian(std::string("\xff\xfe") + bytes), "Zoë");
}

}  // namespace
}  // namespace gb::engine::serial::test
