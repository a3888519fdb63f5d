/*
 * Pushes single values through the JSON codecs in both directions and compares the outcome with
 * fixed results. ReadAs turns a read into a string, either the printed value or the error message,
 * so Check can run tables that mix successes and failures. Vectors and quaternions also get direct
 * comparisons, because a partial object keeps components of its target. Float output is tested by
 * writing a value, parsing the text and comparing bits.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "engine/core/Error.h"
#include "engine/serial/Json.h"
#include "engine/serial/TestTypes.h"

namespace gb::engine::serial::test {
namespace {

using nlohmann::json;

// What reading `text` as a T gives: the value as fmt prints it, or the FormatError message.
template <class T>
std::string ReadAs(const std::string& text) {
    // Errors of ParseJson and FromJson both end up in the catch when they are FormatErrors;
    // another exception escapes and fails the test.
    try {
        T value = FromJson<T>(ParseJson(text));
        // Enums need their own branch: is_arithmetic_v is false for them, so they would otherwise
        // fall through to "read".
        if constexpr (std::is_enum_v<T>) {
            return EnumToString(value);
        } else if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t>) {
            // Widened to int so a one-byte integer is printed as a number and not as a character.
            return fmt::format("{}", static_cast<int>(value));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return fmt::format("{}", value);
        } else {
            // Reached by the glm types, whose table rows expect errors, so a read that succeeds
            // shows up as a mismatch.
            return "read";
        }
    } catch (const FormatError& error) {
        return error.what();
    }
}

struct Case {
    const char* json;
    std::function<std::string(const std::string&)> read;
    const char* outcome;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(c.read(c.json), c.outcome) << c.json;
}

// The rows sit at or beyond the limits of the types. Without the check 300 would wrap to 44 in an
// int8_t, and -5 would become 18446744073709551611 in a uint64_t. The parser holds non-negative
// integers as unsigned, so 9223372036854775808 parses and has to be refused by the int64_t read.
TEST(JsonCodecTest, IntegersAreRangeChecked) {
    Check({
        {"127", ReadAs<std::int8_t>, "127"},
        {"-128", ReadAs<std::int8_t>, "-128"},
        {"300", ReadAs<std::int8_t>, "Cannot read '(root)': expected an integer from -128 to 127, not 300"},
        {"-129", ReadAs<std::int8_t>, "Cannot read '(root)': expected an integer from -128 to 127, not -129"},
        {"255", ReadAs<std::uint8_t>, "255"},
        {"-1", ReadAs<std::uint8_t>, "Cannot read '(root)': expected an integer from 0 to 255, not -1"},
        {"4294967295", ReadAs<std::uint32_t>, "4294967295"},
        {"4294967296", ReadAs<std::uint32_t>,
         "Cannot read '(root)': expected an integer from 0 to 4294967295, not 4294967296"},
        {"-2147483649", ReadAs<int>,
         "Cannot read '(root)': expected an integer from -2147483648 to 2147483647, not -2147483649"},
        {"-9223372036854775808", ReadAs<std::int64_t>, "-9223372036854775808"},
        {"9223372036854775808", ReadAs<std::int64_t>,
         "Cannot read '(root)': expected an integer from -9223372036854775808 to 9223372036854775807, not "
         "9223372036854775808"},
        {"18446744073709551615", ReadAs<std::uint64_t>, "18446744073709551615"},
        {"-5", ReadAs<std::uint64_t>,
         "Cannot read '(root)': expected an integer from 0 to 18446744073709551615, not -5"},
    });
}

// A float without a fraction counts as an integer and then meets the same range check: 1e3 gives
// 1000, while 2e2 is 200 and too big for an int8_t. 3.5 fails earlier, so its message has no
// range.
TEST(JsonCodecTest, IntegersAcceptIntegralFloatsOnly) {
    Check({
        {"3.0", ReadAs<int>, "3"},
        {"-0.0", ReadAs<unsigned>, "0"},
        {"1e3", ReadAs<std::uint16_t>, "1000"},
        {"3.5", ReadAs<int>, "Cannot read '(root)': expected an integer"},
        {"1e20", ReadAs<std::int64_t>,
         "Cannot read '(root)': expected an integer from -9223372036854775808 to 9223372036854775807, not 1e+20"},
        {"-1.0", ReadAs<std::uint8_t>, "Cannot read '(root)': expected an integer from 0 to 255, not -1.0"},
        {"2e2", ReadAs<std::int8_t>, "Cannot read '(root)': expected an integer from -128 to 127, not 200.0"},
        {R"("3")", ReadAs<int>, "Cannot read '(root)': expected an integer"},
        {"true", ReadAs<int>, "Cannot read '(root)': expected an integer"},
        {"null", ReadAs<int>, "Cannot read '(root)': expected an integer"},
    });
}

// 3.4028234663852886e38 is the largest float written as a double and must still be accepted; 1e39
// has to be refused, as it does not fit a float.
TEST(JsonCodecTest, OtherScalarsAcceptTheirOwnKindOnly) {
    Check({
        {"true", ReadAs<bool>, "true"},
        {"1", ReadAs<bool>, "Cannot read '(root)': expected a boolean"},
        {R"("true")", ReadAs<bool>, "Cannot read '(root)': expected a boolean"},
        {R"("text")", ReadAs<std::string>, "text"},
        {"5", ReadAs<std::string>, "Cannot read '(root)': expected a string"},
        {"0.5", ReadAs<float>, "0.5"},
        {"2", ReadAs<float>, "2"},
        {"3.4028234663852886e38", ReadAs<float>, "3.4028235e+38"},
        {"1e39", ReadAs<float>, "Cannot read '(root)': expected a number within the range of float, not 1e+39"},
        {"-1e39", ReadAs<float>, "Cannot read '(root)': expected a number within the range of float, not -1e+39"},
        {R"("1")", ReadAs<float>, "Cannot read '(root)': expected a number"},
        {"1e300", ReadAs<double>, "1e+300"},
        {"7", ReadAs<double>, "7"},
        {"[1]", ReadAs<double>, "Cannot read '(root)': expected a number"},
    });
}

// Names and numbers are separate ways in: the string "1" is not taken as the number 1. Numbers
// follow the integer rules, so 2.0 is Heavy, 1.5 fails, and 256 is beyond Slot's one-byte
// underlying type. Slot has no names, so a string gets the plain integer message.
TEST(JsonCodecTest, EnumsReadNamesWithoutRegardToCaseOrNumbers) {
    Check({
        {R"("Slow")", ReadAs<Kind>, "Slow"},
        {R"("slow")", ReadAs<Kind>, "Slow"},
        {R"("HEAVY")", ReadAs<Kind>, "Heavy"},
        {"1", ReadAs<Kind>, "Slow"},
        {"2.0", ReadAs<Kind>, "Heavy"},
        {"7", ReadAs<Kind>, "7"},  // a value without a name is still a value of the enumeration
        {R"("Medium")", ReadAs<Kind>, R"(Cannot read '(root)': expected Fast, Slow, Heavy or a number, not "Medium")"},
        {R"("1")", ReadAs<Kind>, R"(Cannot read '(root)': expected Fast, Slow, Heavy or a number, not "1")"},
        {"true", ReadAs<Kind>, "Cannot read '(root)': expected Fast, Slow, Heavy or a number"},
        {"1.5", ReadAs<Kind>, "Cannot read '(root)': expected an integer"},
        {"1", ReadAs<Slot>, "1"},
        {"256", ReadAs<Slot>, "Cannot read '(root)': expected an integer from 0 to 255, not 256"},
        {R"("First")", ReadAs<Slot>, R"(Cannot read '(root)': expected an integer, not "First")"},
    });
}

TEST(JsonCodecTest, EnumsWriteNamesWhenTheyHaveOne) {
    EXPECT_EQ(ToJson(Kind::Heavy), json("Heavy"));
    // 7 has no name, so it is written as a number, which the read side accepts again.
    EXPECT_EQ(ToJson(static_cast<Kind>(7)), json(7));
    EXPECT_EQ(ToJson(Slot::First), json(1));
}

TEST(JsonCodecTest, FloatsWriteTheShortestTextThatReadsBackExactly) {
    // Widened straight to double, 0.1f would be written as 0.10000000149011612.
    EXPECT_EQ(ToJson(0.1f).dump(), "0.1");
    EXPECT_EQ(ToJson(10.f).dump(), "10.0");
    EXPECT_EQ(ToJson(-2.5e-3f).dump(), "-0.0025");

    std::mt19937 random(1234);
    std::vector<float> values = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(), -0.f,
                                 1.f / 3.f, 16777217.f, 123456.79f,
                                 // The shortest text of this one reads as a double that rounds to another float.
                                 std::bit_cast<float>(0x15ae43fdu)};
    while (values.size() < 20000) {
        // Random bit patterns reach both signs, tiny and huge exponents and denormals; infinities
        // and NaN are dropped because JSON has no number for them.
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value)) values.push_back(value);
    }
    for (float value : values) {
        float back = FromJson<float>(ParseJson(ToJson(value).dump()));
        // Bits are compared because == treats -0.f and 0.f as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << value;
    }
}

TEST(JsonCodecTest, VectorsReadArraysOrObjects) {
    const glm::vec3 start(1.f, 2.f, 3.f);
    struct VecCase {
        const char* json;
        glm::vec3 expected;
    };
    // Components that are absent or null keep the value of start, so {"y": 5} gives 1, 5, 3. The
    // unknown member w is ignored.
    const VecCase cases[] = {
        {"[4, 5, 6]", {4.f, 5.f, 6.f}},
        {R"({"x": 4, "y": 5, "z": 6})", {4.f, 5.f, 6.f}},
        {R"({"X": 4, "Y": 5, "Z": 6})", {4.f, 5.f, 6.f}},
        {R"({"y": 5})", {1.f, 5.f, 3.f}},
        {R"({"x": null, "w": 9})", {1.f, 2.f, 3.f}},
    };
    for (const VecCase& c : cases) {
        glm::vec3 value = start;
        FromJson(ParseJson(c.json), value);
        EXPECT_EQ(value, c.expected) << c.json;
    }
    EXPECT_EQ(FromJson<glm::vec2>(ParseJson("[1.5, -2]")), glm::vec2(1.5f, -2.f));
    EXPECT_EQ(FromJson<glm::vec4>(ParseJson(R"({"x": 1, "y": 2, "z": 3, "W": 4})")), glm::vec4(1.f, 2.f, 3.f, 4.f));
    EXPECT_EQ(ToJson(glm::vec3(0.1f, 2.f, -3.f)).dump(), "[0.1,2.0,-3.0]");
}

// An array must match the component count exactly. Inside an array the path is the index, as in
// [1]; in an object it is the declared lower-case name, even where the text says W.
TEST(JsonCodecTest, VectorErrorsNameTheComponent) {
    Check({
        {"[1, 2]", ReadAs<glm::vec3>, "Cannot read '(root)': expected an array of 3 numbers or an object with x, y, z"},
        {"[1, 2, 3, 4]", ReadAs<glm::vec3>,
         "Cannot read '(root)': expected an array of 3 numbers or an object with x, y, z"},
        {"5", ReadAs<glm::vec2>, "Cannot read '(root)': expected an array of 2 numbers or an object with x, y"},
        {R"([1, "a", 3])", ReadAs<glm::vec3>, "Cannot read '[1]': expected a number"},
        {R"({"W": true})", ReadAs<glm::vec4>, "Cannot read 'w': expected a number"},
        {"[0, 0, 1]", ReadAs<glm::quat>,
         "Cannot read '(root)': expected an array of 4 numbers or an object with x, y, z, w"},
    });
}

TEST(JsonCodecTest, QuaternionsAreWrittenAndReadAsXyzw) {
    // The four parts differ, so a swapped order would show; w is 0.9 and comes last in the text.
    const glm::quat rotation(0.9f, 0.1f, 0.2f, 0.3f);  // glm's constructor takes w first
    EXPECT_EQ(ToJson(rotation).dump(), "[0.1,0.2,0.3,0.9]");
    EXPECT_EQ(FromJson<glm::quat>(ParseJson("[0.1, 0.2, 0.3, 0.9]")), rotation);
    EXPECT_EQ(FromJson<glm::quat>(ParseJson(R"({"W": 0.9, "z": 0.3, "Y": 0.2, "x": 0.1})")), rotation);
}

TEST(JsonCodecTest, JsonFieldsKeepAnyValueIncludingNull) {
    Everything value;
    value.extra = {{"kept", true}};
    // A json field takes the value as it is: the array replaces the earlier content, and null is
    // stored where a string or vector field would keep its value.
    FromJson(ParseJson(R"({"EXTRA": [1, {"a": null}]})"), value);
    EXPECT_EQ(value.extra, ParseJson(R"([1, {"a": null}])"));
    FromJson(ParseJson(R"({"extra": null})"), value);
    EXPECT_TRUE(value.extra.is_null());
}

}  // namespace
}  // namespace gb::engine::serial::test
