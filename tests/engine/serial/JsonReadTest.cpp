/*
 * Reads JSON into the shared reflected structs and checks how members are matched, which values
 * survive a read and what an error says. Member names match without regard to case, with the exact
 * spelling preferred; absent and unknown members change nothing. Containers are replaced as a
 * whole, while nested structs are merged. A read that fails must leave its target untouched, for
 * copyable and non-copyable types alike, and ReadError turns such a failure into text the tests
 * can compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/serial/Json.h"
#include "engine/serial/TestTypes.h"

namespace gb::engine::serial::test {
namespace {

using nlohmann::json;

// The FormatError message of reading `text` into `target`, or "" when the read succeeds.
template <class T>
std::string ReadError(const std::string& text, T& target) {
    try {
        // The caller owns target and can inspect what state the read left it in after a failure.
        FromJson(ParseJson(text), target);
        return "";
    } catch (const FormatError& error) {
        return error.what();
    }
}

TEST(JsonReadTest, MatchesMemberNamesWithoutRegardToCase) {
    for (const char* member : {"maxSpeed", "MAXSPEED", "maxspeed", "MaxSpeed"}) {
        auto settings = FromJson<CarSettings>(json{{member, 42}});
        EXPECT_EQ(settings.maxSpeed, 42.f) << member;
    }
}

TEST(JsonReadTest, ExactSpellingWinsOverACaseVariant) {
    // "MaxSpeed" sorts first, so only preferring the exact spelling picks 2.
    auto settings = FromJson<CarSettings>(json{{"MaxSpeed", 1}, {"maxSpeed", 2}});
    EXPECT_EQ(settings.maxSpeed, 2.f);
}

TEST(JsonReadTest, AbsentNullAndUnknownMembersKeepCurrentValues) {
    CarSettings settings;
    settings.name = "custom";
    settings.levels = {1, 2};
    // null counts as absent for a string or a vector, unlike for an optional. inner names only A,
    // so its label stays "inner".
    FromJson(json{{"name", nullptr}, {"levels", nullptr}, {"unknown", 5}, {"inner", {{"A", 7}}}}, settings);

    CarSettings expected;
    expected.name = "custom";
    expected.levels = {1, 2};
    expected.inner.a = 7;  // a nested object only replaces the members it names
    EXPECT_EQ(settings, expected);
}

// Absent and null differ here: without the member the 5 stays, with null the optional is emptied.
TEST(JsonReadTest, NullEmptiesAnOptionalField) {
    CarSettings settings;
    settings.cap = 5;
    FromJson(json::object(), settings);
    EXPECT_EQ(settings.cap, 5);
    FromJson(json{{"cap", 3}}, settings);
    EXPECT_EQ(settings.cap, 3);
    FromJson(json{{"cap", nullptr}}, settings);
    EXPECT_EQ(settings.cap, std::nullopt);
}

TEST(JsonReadTest, ContainersAreReplacedAndTheirElementsStartFromDefaults) {
    Track track;
    track.levels = {{"old", 9}, {"older", 9}};
    track.car.weights = {{"old", 1.f}};
    // The new level gets the default 3 laps, not the 9 of the old first element. Map keys are
    // data, so Heavy and heavy stay two entries.
    FromJson(ParseJson(R"({"levels": [{"areaId": "a1"}], "car": {"weights": {"Heavy": 2, "heavy": 3}}})"), track);

    EXPECT_EQ(track.levels, (std::vector<Level>{{"a1", 3}}));
    EXPECT_EQ(track.car.weights, (std::map<std::string, float>{{"Heavy", 2.f}, {"heavy", 3.f}}));
}

TEST(JsonReadTest, ReadsBaseAndDerivedFields) {
    auto derived = FromJson<Derived>(ParseJson(R"({"maxSpeed": 3, "kind": "slow", "extra": 4})"));
    EXPECT_EQ(derived.maxSpeed, 3.f);
    EXPECT_EQ(derived.kind, Kind::Slow);
    EXPECT_EQ(derived.extra, 4);
    EXPECT_EQ(derived.name, "car");
}

TEST(JsonReadTest, ErrorsNameThePathAndTheExpectedKind) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Paths use the declared spelling and zero-based indexes: MAXSPEED is reported as car.maxSpeed
    // and the fourth level as levels[3]. A null inside a vector of integers is an error, although
    // a null member is skipped. For a bad value at the top the path is (root).
    const Case cases[] = {
        {R"({"levels": [{"areaId": "a"}, {"areaId": "b"}, {"areaId": "c"}, {"areaId": 5}]})",
         "Cannot read 'levels[3].areaId': expected a string"},
        {R"({"levels": {"areaId": "a"}})", "Cannot read 'levels': expected an array"},
        {R"({"levels": ["a"]})", "Cannot read 'levels[0]': expected an object"},
        {R"({"levels": [{"laps": 2.5}]})", "Cannot read 'levels[0].laps': expected an integer"},
        {R"({"car": {"MAXSPEED": "abc"}})", "Cannot read 'car.maxSpeed': expected a number"},
        {R"({"car": {"levels": [1, null]}})", "Cannot read 'car.levels[1]': expected an integer"},
        {R"({"car": {"inner": {"label": false}}})", "Cannot read 'car.inner.label': expected a string"},
        {R"({"car": {"inner": []}})", "Cannot read 'car.inner': expected an object"},
        {R"({"car": {"weights": {"heavy": "x"}}})", "Cannot read 'car.weights.heavy': expected a number"},
        {R"({"car": {"weights": [1]}})", "Cannot read 'car.weights': expected an object"},
        {R"({"car": {"kind": "Medium"}})",
         R"(Cannot read 'car.kind': expected Fast, Slow, Heavy or a number, not "Medium")"},
        {R"({"car": {"cap": "none"}})", "Cannot read 'car.cap': expected an integer"},
        {R"({"start": [1, 2]})", "Cannot read 'start': expected an array of 3 numbers or an object with x, y, z"},
        {R"({"start": {"Z": "up"}})", "Cannot read 'start.z': expected a number"},
        {R"([])", "Cannot read '(root)': expected an object"},
        {R"("track")", "Cannot read '(root)': expected an object"},
    };
    for (const Case& c : cases) {
        // A fresh target per row keeps one row from affecting the next.
        Track track;
        EXPECT_EQ(ReadError(c.json, track), c.message) << c.json;
    }
}

TEST(JsonReadTest, AFailedReadLeavesTheTargetExactlyAsItWas) {
    Track track;
    track.levels = {{"keep", 1}};
    track.car.name = "mine";
    track.car.cap = 8;
    const Track before = track;
    // Fields are read in declaration order; every one before the bad weight would change the track.
    const char* text = R"({"levels": [{"areaId": "new"}], "car": {"name": "other", "kind": "slow", "inner": {"a": 2},
                           "cap": null, "weights": {"w": 1, "x": "heavy"}}})";
    // The message is left open; the check makes sure the read did fail, or the comparison below
    // would prove nothing.
    EXPECT_NE(ReadError(text, track), "");
    EXPECT_EQ(track, before);
}

TEST(JsonReadTest, NonCopyableTypesAreReadAllOrNothing) {
    // Garage cannot be copied because of its unique_ptr, so a failed read cannot be undone by
    // restoring a full copy.
    Garage garage;
    int* runtime = garage.runtime.get();
    int* crew = garage.pit.crew.get();

    // slots and pit come before name in Reflect and have good values in the text, yet must not
    // change when name fails.
    EXPECT_EQ(ReadError(R"({"slots": 5, "pit": {"bays": 3}, "name": 1})", garage),
              "Cannot read 'name': expected a string");
    EXPECT_EQ(garage.slots, 2);
    EXPECT_EQ(garage.pit.bays, 1);
    EXPECT_EQ(garage.name, "garage");

    EXPECT_EQ(ReadError(R"({"slots": 5, "PIT": {"bays": 3}, "name": "big"})", garage), "");
    EXPECT_EQ(garage.slots, 5);
    EXPECT_EQ(garage.pit.bays, 3);
    EXPECT_EQ(garage.name, "big");
    // Undescribed state stays where it was.
    EXPECT_EQ(garage.runtime.get(), runtime);
    EXPECT_EQ(garage.pit.crew.get(), crew);
}

TEST(JsonReadTest, NewObjectsStartFromTheirDefaults) {
    auto garage = FromJson<Garage>(json{{"name", "new"}});
    EXPECT_EQ(garage.slots, 2);
    EXPECT_EQ(garage.name, "new");
    ASSERT_NE(garage.runtime, nullptr);
    // The runtime pointer is not described, so its 7 comes from the member initializer.
    EXPECT_EQ(*garage.runtime, 7);
}

}  // namespace
}  // namespace gb::engine::serial::test
