/*
 * Checks a value that is kept as text in the preferences under a "local:" key. Construction either
 * reads the stored entry or writes the default, and reports the result to a callback; assignment
 * writes and reports again. The tests look at both sides, the typed value and the raw text, for
 * booleans, numbers, strings and enums. They also cover text that does not convert, and a second
 * engine started on the same data directory.
 */
#include "game/tools/PlayerPrefsStoredValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

namespace gb::tools::test {

// The members are numbered 0 to 2, so the 9 used in the tests below is a value without a name.
enum class Difficulty { Easy, Medium, Hard };
GB_ENUM_NAMES(Difficulty, Easy, Medium, Hard)

namespace {

using engine::core::LogLevel;

class PlayerPrefsStoredValueTest : public ::testing::Test {
protected:
    engine::core::Preferences& prefs() { return headless.engine->preferences(); }

    // The value read back from `text` stored under "local:setting".
    template <class T>
    T ReadBack(const std::string& text) {
        prefs().SetString("local:setting", text);
        // The stored text wins over the default, so the result comes from the conversion alone.
        return PlayerPrefsStoredValue<T>(prefs(), "setting", T{}).Value();
    }

    gb::test::HeadlessEngine headless;
};

TEST_F(PlayerPrefsStoredValueTest, WithoutAnEntryStoresTheDefaultAtOnceAndReportsIt) {
    std::vector<int> reported;
    // The callback already runs during construction, so the vector it captures by reference has to
    // exist before.
    PlayerPrefsStoredValue<int> coins(
        prefs(), "coins", [&](const int& value) { reported.push_back(value); }, 250);

    EXPECT_EQ(coins.FullKey(), "local:coins");
    EXPECT_EQ(coins.Value(), 250);
    EXPECT_EQ(reported, std::vector<int>{250});
    EXPECT_EQ(prefs().GetString("local:coins"), "250");
    // The entry lives under the prefixed key only.
    EXPECT_FALSE(prefs().HasKey("coins"));

    headless.Step();  // the frame flushes changed preferences to the file
    std::ifstream file(headless.data / "prefs.json");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(json.find("\"local:coins\": \"250\""), std::string::npos) << json;
}

TEST_F(PlayerPrefsStoredValueTest, AssigningTheSameValueStillWritesAndReports) {
    std::vector<bool> reported;
    PlayerPrefsStoredValue<bool> sound(
        prefs(), "sound", [&](const bool& value) { reported.push_back(value); }, true);
    // The object still holds true, so the assignment below equals its current value. If equal
    // values were skipped, the entry would stay "False".
    prefs().SetString("local:sound", "False");  // changed behind its back

    sound.SetValue(true);

    EXPECT_EQ(prefs().GetString("local:sound"), "True");
    // One report comes from construction and one from the assignment; the direct write to the
    // preferences causes none.
    EXPECT_EQ(reported, (std::vector<bool>{true, true}));
}

TEST_F(PlayerPrefsStoredValueTest, AStoredEntryWinsOverTheDefaultAndIsLeftAsWritten) {
    // Lower case on purpose: the class itself writes "True", so rewriting the entry on load would
    // show.
    prefs().SetString("local:sound", "true");
    std::vector<bool> reported;
    PlayerPrefsStoredValue<bool> sound(
        prefs(), "sound", [&](const bool& value) { reported.push_back(value); }, false);

    EXPECT_TRUE(sound.Value());
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_EQ(prefs().GetString("local:sound"), "true");
}

TEST_F(PlayerPrefsStoredValueTest, ReadsTheTextOfEachKind) {
    EXPECT_TRUE(ReadBack<bool>("true"));
    EXPECT_TRUE(ReadBack<bool>("TRUE"));
    EXPECT_FALSE(ReadBack<bool>("fAlSe"));
    EXPECT_EQ(ReadBack<int>("-42"), -42);
    EXPECT_EQ(ReadBack<std::uint8_t>("255"), 255);
    // The lowest 64-bit value has no positive counterpart, so it must be converted together with
    // its sign.
    EXPECT_EQ(ReadBack<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ReadBack<float>("0.5"), 0.5f);
    EXPECT_EQ(ReadBack<float>("1e3"), 1000.f);
    EXPECT_EQ(ReadBack<double>("-2.25"), -2.25);
    EXPECT_EQ(ReadBack<std::string>(""), "");
    // Strings are taken as they are, with the spaces at both ends.
    EXPECT_EQ(ReadBack<std::string>(" Player One "), " Player One ");
    EXPECT_EQ(ReadBack<Difficulty>("Hard"), Difficulty::Hard);
    EXPECT_EQ(ReadBack<Difficulty>("medium"), Difficulty::Medium);
    // A number is accepted for an enum even when no member has it.
    EXPECT_EQ(ReadBack<Difficulty>("9"), static_cast<Difficulty>(9));
}

TEST_F(PlayerPrefsStoredValueTest, WritesTextThatReadsBackTheSameValue) {
    // Writes through one object and reads through a new one, so the value has to pass through the
    // text. The key is deleted at the end because the next call may use another type: the "True"
    // left by a boolean would make the following int fail to construct.
    auto roundTrip = [&]<class T>(T value, const std::string& text) {
        PlayerPrefsStoredValue<T>(prefs(), "setting", T{}).SetValue(value);
        EXPECT_EQ(prefs().GetString("local:setting"), text);
        EXPECT_EQ(PlayerPrefsStoredValue<T>(prefs(), "setting", T{}).Value(), value) << text;
        prefs().DeleteKey("local:setting");
    };
    roundTrip(false, "False");
    roundTrip(true, "True");
    roundTrip(-3, "-3");
    roundTrip(std::numeric_limits<std::uint64_t>::max(), "18446744073709551615");
    roundTrip(0.1f, "0.1");
    // The text has just enough digits to give back the same float. That is also why 0.1f is
    // written as "0.1" and not with the digits of its nearest double.
    roundTrip(1.f / 3.f, "0.33333334");
    roundTrip(0.1, "0.1");
    roundTrip(std::string("Gearbrawl"), "Gearbrawl");
    roundTrip(Difficulty::Hard, "Hard");
    roundTrip(static_cast<Difficulty>(9), "9");  // no member name: kept as its number
}

// Hides the value type behind a plain function, so that one table can hold cases for different
// types. Nothing is constructed until the function is called, after the text has been stored. The
// preferences are captured by reference and must outlive it. The callback fails the test, as a
// value must not be reported when the conversion fails.
template <class T>
std::function<void()> Construct(engine::core::Preferences& prefs) {
    return [&prefs] {
        PlayerPrefsStoredValue<T>(
            prefs, "setting", [](const T&) { ADD_FAILURE() << "reported a value"; }, T{});
    };
}

TEST_F(PlayerPrefsStoredValueTest, TextThatDoesNotConvertIsNotSupported) {
    struct Case {
        std::string text;
        std::string typeName;
        std::function<void()> construct;
    };
    // The cases cover trailing characters, empty text, a leading space, and numbers out of range:
    // 99999999999 is above the int limit of 2147483647, and 256 is one more than a byte holds. "1"
    // is no boolean, although numbers do work for enums.
    const Case cases[] = {
        {"12abc", "Int32", Construct<int>(prefs())},
        {"", "Int32", Construct<int>(prefs())},
        {" 5", "Int32", Construct<int>(prefs())},
        {"99999999999", "Int32", Construct<int>(prefs())},
        {"-1", "UInt32", Construct<unsigned>(prefs())},
        {"256", "Byte", Construct<std::uint8_t>(prefs())},
        {"fast", "Single", Construct<float>(prefs())},
        {"1.5x", "Double", Construct<double>(prefs())},
        {"yes", "Boolean", Construct<bool>(prefs())},
        {"1", "Boolean", Construct<bool>(prefs())},
        {"Impossible", "Difficulty", Construct<Difficulty>(prefs())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\" as " + c.typeName);
        prefs().SetString("local:setting", c.text);
        // Drops the lines of the previous case, since the error log is compared as a whole below.
        headless.log.Clear();
        try {
            c.construct();
            ADD_FAILURE() << "did not throw";
        } catch (const NotSupportedError& e) {
            EXPECT_EQ(e.what(), c.typeName + " is not supported in PlayerPrefsStoredValue");
        }
        EXPECT_EQ(headless.log.Texts(LogLevel::Error),
                  (std::vector<std::string>{"Failed to convert type " + c.typeName + " to string",
                                            "FormatError: \"" + c.text + "\" is not a valid " + c.typeName}));
        // The text that failed is left in place and not replaced by the default.
        EXPECT_EQ(prefs().GetString("local:setting"), c.text);
    }
}

// Stands outside the fixture because it needs two engines, one after the other, on the same
// directory.
TEST(PlayerPrefsStoredValueRestartTest, AnEnumSurvivesARestartByName) {
    engine::core::Log::SetConsoleEnabled(false);
    // Declared before both engines, so the directory is still there when they shut down.
    gb::test::TempDir data;
    auto start = [&] {
        engine::app::Engine::Options options;
        options.info.dataDirectory = data.path();
        options.info.assetsDirectory = gb::test::HeadlessEngine::DefaultAssets();
        return std::make_unique<engine::app::Engine>(std::move(options));
    };

    auto first = start();
    // The temporary first stores the default "Easy", then "Hard", and is gone at the end of the
    // statement, before the engine whose preferences it uses.
    PlayerPrefsStoredValue<Difficulty>(first->preferences(), "difficulty", Difficulty::Easy).SetValue(Difficulty::Hard);
    first.reset();  // shutting down writes the preferences file

    std::ifstream file(data / "prefs.json");
    std::stringstream json;
    json << file.rdbuf();
    EXPECT_NE(json.str().find("\"local:difficulty\": \"Hard\""), std::string::npos) << json.str();

    auto second = start();
    // The default passed here is Easy, so Hard can only have come from the file.
    EXPECT_EQ(PlayerPrefsStoredValue<Difficulty>(second->preferences(), "difficulty", Difficulty::Easy).Value(),
              Difficulty::Hard);
}

}  // namespace
}  // namespace gb::tools::test
