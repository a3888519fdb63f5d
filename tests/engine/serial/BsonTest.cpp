// The JSON <-> BSON bridge: exact bytes for the value kinds, order and repeats at the top level,
// and a clear error for every kind of bad input.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Error.h"
#include "engine/serial/Bson.h"
#include "engine/serial/UtcDateTime.h"

namespace gb::engine::serial::test {
namespace {

using nlohmann::json;
using Members = Bson::Members;

// Lowest byte first, as BSON stores it. The shift works on the unsigned form, so negative numbers
// give their two's complement bytes: -2 becomes FE FF FF FF.
std::string Int32Le(std::int32_t v) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return out;
}

// A document from its element bytes: the length prefix and the closing NUL added.
std::string Doc(const std::string& elements) {
    // The length counts itself and the closing NUL, hence the 5: an empty document is five bytes
    // long.
    return Int32Le(static_cast<std::int32_t>(elements.size() + 5)) + elements + std::string(1, '\0');
}

// The name ends at its NUL and has no length of its own. The value is taken as raw bytes, so the
// caller must encode it to suit the type.
std::string Element(char type, const std::string& name, const std::string& value) {
    return std::string(1, type) + name + std::string(1, '\0') + value;
}

TEST(BsonTest, WritesEachValueKindWithItsBsonType) {
    struct Case {
        const char* name;
        json value;
        std::string element;
    };
    // Byte strings are built with an explicit length, because a plain literal would stop at its
    // first zero. A string's length includes its NUL, giving 3 for "ab". Array items are elements
    // named by index, and an object holding only "$date" becomes a date. The integer type follows
    // the value: 5000000000 doesn't fit 32 bits.
    const Case cases[] = {
        {"int32", 7, Element('\x10', "v", Int32Le(7))},
        {"negative int32", -2, Element('\x10', "v", Int32Le(-2))},
        {"int64", 5000000000LL, Element('\x12', "v", std::string("\x00\xf2\x05\x2a\x01\x00\x00\x00", 8))},
        {"double", 1.5, Element('\x01', "v", std::string("\x00\x00\x00\x00\x00\x00\xf8\x3f", 8))},
        {"true", true, Element('\x08', "v", std::string(1, '\x01'))},
        {"string", "ab", Element('\x02', "v", Int32Le(3) + "ab" + std::string(1, '\0'))},
        {"date", json{{"$date", 1}}, Element('\x09', "v", std::string("\x01\0\0\0\0\0\0\0", 8))},
        {"object", json{{"a", 1}}, Element('\x03', "v", Doc(Element('\x10', "a", Int32Le(1))))},
        {"array", json::array({true}), Element('\x04', "v", Doc(Element('\x08', "0", std::string(1, '\x01'))))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Bson::Write({{"v", c.value}}), Doc(c.element)) << c.name;
    }
}

TEST(BsonTest, ReadsBackWhatItWrote) {
    // Mixes nesting, text beyond ASCII, a NUL inside a text value and numbers on both sides of the
    // 32-bit limit. The unsigned 4000000000 is too large for int32 but fits int64.
    const Members document = {
        {"header",
         json{{"saveDate", JsonCodec<UtcDateTime>::Write(UtcDateTime(1714566600123))}, {"serializationVersion", 8}}},
        {"Wallet", json{{"accounts", json::array({json{{"currency", "Bat"}, {"amount", 2.5}, {"spent", 0.0}}})}}},
        {"Numbers", json{{"small", -7}, {"large", -9000000000LL}, {"unsigned", 4000000000ULL}, {"flag", false}}},
        {"Text", json{{"name", "Gr\xc3\xbc\xc3\x9f dich \xf0\x9f\x9a\x97"}, {"withNul", std::string("a\0b", 3)}}},
        {"Nested", json{{"a", json{{"b", json{{"c", json::array({1, json::array({2}), json::object()})}}}}}}},
    };

    EXPECT_EQ(Bson::Read(Bson::Write(document)), document);
}

TEST(BsonTest, KeepsTopLevelOrderAndRepeatedNames) {
    // Members is a list of pairs, so "header" can occur twice and order is kept; a JSON object
    // would hold only one of them.
    const Members document = {{"z", 1}, {"header", 2}, {"a", 3}, {"header", 4}};
    EXPECT_EQ(Bson::Read(Bson::Write(document)), document);
}

TEST(BsonTest, LeavesOutMembersHoldingNullButKeepsNullArrayItems) {
    const Members document = {
        {"gone", nullptr}, {"block", json{{"kept", 1}, {"gone", nullptr}}}, {"list", json::array({nullptr, 1})}};
    // Null members vanish at the top level and inside objects. In an array the null has to stay,
    // or the 1 would move from index 1 to index 0.
    const Members expected = {{"block", json{{"kept", 1}}}, {"list", json::array({nullptr, 1})}};
    EXPECT_EQ(Bson::Read(Bson::Write(document)), expected);
}

TEST(BsonTest, RefusesToWriteWhatBsonCannotHold) {
    struct Case {
        const char* name;
        Members document;
    };
    // Names end at their first NUL, so one inside a name would cut it short, though the same byte
    // is fine in a text value. The unsigned case is the largest 64-bit value, about twice what
    // int64 can hold.
    const Case cases[] = {
        {"invalid UTF-8 text", {{"v", std::string("\xff\xfe", 2)}}},
        {"NUL in a name", {{std::string("a\0b", 3), 1}}},
        {"NUL in a nested name", {{"v", json{{std::string("a\0b", 3), 1}}}}},
        {"unsigned beyond int64", {{"v", 18446744073709551615ULL}}},
        {"binary", {{"v", json::binary({1, 2})}}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(Bson::Write(c.document), FormatError) << c.name;
    }
}

TEST(BsonTest, RefusesEveryKindOfDamagedDocument) {
    // Twelve bytes: four of length, seven for the element and the closing NUL. Several cases below
    // damage this one document.
    const std::string good = Doc(Element('\x10', "a", Int32Le(1)));
    std::string deep = Doc("");
    // Wraps an empty document one more time than kMaxDepth, so the depth is the only thing wrong
    // with it.
    for (int i = 0; i < Bson::kMaxDepth + 1; ++i) deep = Doc(Element('\x03', "d", deep));
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Most cases break a single rule and keep the outer length right by using Doc, so the reader
    // has to get as far as the damage. The nested document's length of 9 is correct too, but its
    // int32 has only two bytes left where it needs four. In the invalid text, C3 opens a two-byte
    // character that 28 can't complete.
    const Case cases[] = {
        {"empty", ""},
        {"length only", Int32Le(5)},
        {"length larger than the data", Int32Le(50) + good.substr(4)},
        {"length smaller than the data", good + std::string(1, '\0')},
        {"no closing NUL", good.substr(0, good.size() - 1) + "x"},
        {"truncated element", Doc(Element('\x12', "a", Int32Le(1)))},
        {"string length beyond the document", Doc(Element('\x02', "a", Int32Le(100) + "x" + std::string(1, '\0')))},
        {"string without its NUL", Doc(Element('\x02', "a", Int32Le(2) + "xy"))},
        {"invalid UTF-8 text", Doc(Element('\x02', "a", Int32Le(3) + "\xc3\x28" + std::string(1, '\0')))},
        {"invalid UTF-8 name", Doc(Element('\x10', "\xc3\x28", Int32Le(1)))},
        {"NaN", Doc(Element('\x01', "a", std::string("\x00\x00\x00\x00\x00\x00\xf8\x7f", 8)))},
        {"binary", Doc(Element('\x05', "a", Int32Le(1) + std::string("\x00\x01", 2)))},
        {"object id", Doc(Element('\x07', "a", std::string(12, '\x01')))},
        {"unknown type", Doc(Element('\x42', "a", Int32Le(1)))},
        {"damaged nested document",
         Doc(Element('\x03', "a", Int32Le(9) + std::string("\x10x\0\0", 4) + std::string(1, '\0')))},
        {"nested too deep", deep},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(Bson::Read(c.bytes), FormatError) << c.name;
    }
    // The undamaged document must still read, or the cases made from it would prove nothing.
    EXPECT_EQ(Bson::Read(good), (Members{{"a", 1}}));
}

}  // namespace
}  // namespace gb::engine::serial::test
