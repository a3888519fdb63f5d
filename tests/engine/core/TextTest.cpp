// Rounding, type names, enum names and message formatting: the texts and figures
// every log line and message is built from.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Rounding.h"
#include "engine/core/TypeName.h"

namespace gb::engine::core {

// The values have gaps, run downwards and include a negative one, so names must be found by value
// and not by position.
enum class Priority { Highest = 10, High = 5, Simple = 0, Low = -3 };
// Stands beside the enum in its own namespace. Unnamed below has no such line, which makes it the
// case for enums without names.
GB_ENUM_NAMES(Priority, Highest, High, Simple, Low)

enum class Unnamed { A, B };

namespace outer {
struct Signal {};
template <class T>
struct Wrapper {
    struct Item {};
};
}  // namespace outer

namespace {
// Lives in an unnamed namespace, whose "(anonymous namespace)" prefix must not show in the type's
// name.
struct Hidden {};

// Halves alternate between down and up: 1.5 and 2.5 both give 2, and 3.5 gives 4. Rounding halves
// up would turn 2.5 into 3.
TEST(RoundToEvenTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        std::int32_t rounded;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {-2.6, -3},
        {7.0, 7},
        {0.0, 0},
        {1e9, 1000000000},
        // Out of range and NaN saturate instead of overflowing.
        {3e9, INT32_MAX},
        {-3e9, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), INT32_MAX},
    };
    // The input is added to the message, so a failure tells which row of the table it came from.
    for (auto c : cases) EXPECT_EQ(RoundToEven(c.value), c.rounded) << c.value;
}

TEST(FormatTest, PositionalArgumentsBooleansAndEnums) {
    EXPECT_EQ(Format("{1} beats {0}", "rock", "paper"), "paper beats rock");
    // An index may be used more than once.
    EXPECT_EQ(Format("{0}{0}{1}", 1, 2), "112");
    // Booleans print with a capital letter, unlike the "true" and "false" of std::format.
    EXPECT_EQ(Format("ready={0} done={1}", true, false), "ready=True done=False");
    EXPECT_EQ(Format("{0}/{1}", Priority::High, Priority::Low), "High/Low");
    // Without registered names an enum prints as its number; B is the second member, so 1.
    EXPECT_EQ(Format("{0}", Unnamed::B), "1");
    // The nearest float to 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
    EXPECT_EQ(Format("{0:.2f}", 1.005f), "1.00");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

TEST(EnumNamesTest, NamesAndNumbers) {
    EXPECT_EQ(EnumToString(Priority::Highest), "Highest");
    EXPECT_EQ(EnumToString(Priority::Low), "Low");
    // A value between the members falls back to its number instead of the nearest name or an empty
    // text.
    EXPECT_EQ(EnumToString(static_cast<Priority>(7)), "7");  // no member has that value
    EXPECT_EQ(EnumToString(Unnamed::A), "0");
}

// The whole text has to match a name apart from case. "5" is refused although High has that value,
// so the numbers EnumToString falls back to cannot be parsed back.
TEST(EnumNamesTest, ParseIgnoresCaseButNotSpellingOrLength) {
    struct Case {
        const char* text;
        std::optional<Priority> parsed;
    } cases[] = {
        {"High", Priority::High}, {"high", Priority::High}, {"HIGHEST", Priority::Highest},
        {"lOw", Priority::Low},   {"Hig", std::nullopt},    {"Highs", std::nullopt},
        {"", std::nullopt},       {"5", std::nullopt},      {" High", std::nullopt},
    };
    for (auto c : cases) EXPECT_EQ(EnumFromString<Priority>(c.text), c.parsed) << c.text;
    // An enum without registered names has nothing to match, so even the correct spelling gives
    // nullopt.
    EXPECT_EQ(EnumFromString<Unnamed>("A"), std::nullopt);
}

// Qualifiers are dropped at every nesting level, while brackets, commas, spaces, const and * stay
// as they were. In "gb::Outer<gb::In>::Item" the last "::" stands outside the brackets, so the
// whole template before it goes and "Item" remains.
TEST(TypeNameTest, UnqualifiedNameTable) {
    struct Case {
        const char* qualified;
        const char* unqualified;
    } cases[] = {
        {"Plain", "Plain"},
        {"gb::core::Log", "Log"},
        {"gb::core::SignalWrapper<gb::flow::GameSceneLoaded>", "SignalWrapper<GameSceneLoaded>"},
        {"a::Pair<b::X, c::d::Y>", "Pair<X, Y>"},
        {"a::Outer<b::In<c::Deep> >", "Outer<In<Deep> >"},
        {"gb::Car*", "Car*"},
        {"gb::Car const*", "Car const*"},
        {"std::vector<gb::Car*, std::allocator<gb::Car*> >", "vector<Car*, allocator<Car*> >"},
        {"gb::Outer::Inner", "Inner"},
        {"gb::Outer<gb::In>::Item", "Item"},
        {"(anonymous namespace)::Hidden", "Hidden"},
        {"gb::(anonymous namespace)::Hidden", "Hidden"},
        {"a::Box<(anonymous namespace)::Hidden>", "Box<Hidden>"},
    };
    for (auto c : cases) EXPECT_EQ(UnqualifiedName(c.qualified), c.unqualified) << c.qualified;
}

// The same rules on names taken from real types, where the table above feeds in fixed texts.
TEST(TypeNameTest, NamesOfRealTypes) {
    EXPECT_EQ(TypeName<outer::Signal>(), "Signal");
    EXPECT_EQ(TypeName<Hidden>(), "Hidden");
    EXPECT_EQ(TypeName<outer::Wrapper<outer::Signal>>(), "Wrapper<Signal>");
    // The enclosing template and its argument are both dropped, so Items of different Wrappers
    // share one name.
    EXPECT_EQ(TypeName<outer::Wrapper<Hidden>::Item>(), "Item");
    EXPECT_EQ(TypeName<outer::Signal*>(), "Signal*");
    EXPECT_EQ(TypeName<int>(), "int");
}

}  // namespace
}  // namespace gb::engine::core
