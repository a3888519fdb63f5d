/*
 * Writes reflected structs to JSON and checks the member names and values, then reads the text
 * back and expects an equal object. Sample fills an Everything with values that are easy to lose
 * on the way, such as integer limits, an unnamed enum value and escaped text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/serial/Json.h"
#include "engine/serial/TestTypes.h"

namespace gb::engine::serial::test {
namespace {

using nlohmann::json;

TEST(JsonWriteTest, WritesEveryFieldWithItsDeclaredName) {
    Derived derived;
    derived.levels = {1, 2};
    derived.weights = {{"Heavy", 0.5f}};
    // Base fields sit beside extra instead of in a nested object, and the empty cap is written as
    // null.
    EXPECT_EQ(ToJson(derived), ParseJson(R"({"maxSpeed": 10.0, "name": "car", "levels": [1, 2], "kind": "Fast",
                                             "inner": {"a": 1, "label": "inner"}, "cap": null,
                                             "weights": {"Heavy": 0.5}, "extra": 0})"));
}

Everything Sample() {
    Everything value;
    value.flag = true;
    value.tiny = -128;
    value.byte = 255;
    value.big = std::numeric_limits<std::int64_t>::min();
    value.huge = std::numeric_limits<std::uint64_t>::max();
    value.ratio = 0.1f;
    value.precise = 1.0 / 3.0;
    // UTF-8 bytes, quotes and a newline have to come through writing and parsing unchanged.
    value.text = "tr\xc3\xa8s \"quoted\"\n";
    value.kind = Kind::Heavy;
    // 9 has no enumerator and must survive as a number.
    value.slot = static_cast<Slot>(9);
    value.inners = {{5, "five"}, {6, "six"}};
    value.bits = {true, false, true};
    // The keys differ in case alone and must remain two entries.
    value.groups = {{"A", {1, 2}}, {"a", {}}};
    value.maybe = Inner{8, "eight"};
    value.extra = {{"free", {1, "two", nullptr}}};
    value.uv = {0.25f, 0.75f};
    value.position = {1.f, -2.f, 3.5f};
    value.color = {0.1f, 0.2f, 0.3f, 1.f};
    value.rotation = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
    value.derived.extra = 3;
    value.derived.cap = 12;
    value.derived.kind = Kind::Slow;
    return value;
}

TEST(JsonWriteTest, WrittenTextReadsBackToAnEqualObject) {
    const Everything original = Sample();
    const std::string text = ToJson(original).dump(2);
    Everything back;
    FromJson(ParseJson(text), back);
    EXPECT_TRUE(back == original) << text << "\nread back as\n" << ToJson(back).dump(2);
}

TEST(JsonWriteTest, AnEmptyOptionalReadsBackEmptyOverADefaultValue) {
    // null is written for an empty optional; reading it must not keep a default that holds a value.
    Everything original;
    Everything target;
    target.maybe = Inner{};
    FromJson(ToJson(original), target);
    EXPECT_EQ(target.maybe, std::nullopt);
}

}  // namespace
}  // namespace gb::engine::serial::test
