// What a level number plays, and the lookups of level configurations and level rewards.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LevelsTest.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "game/levels/LevelConfigProvider.h"
#include "game/levels/LevelWeaponProvider.h"
#include "game/levels/StraightLevelsOrder.h"

namespace gb::levels::test {
namespace {

// Builds a fresh LevelData on each call and hands out its order by value, so a test may change the
// switches or clear a list without touching another case.
StraightLevelsOrder ExampleOrder() {
    return ExampleLevels().order;
}

// Both ends count: from 7 to 10 gives four ids, and from above to gives an empty list. The numbers
// are asked in rising order.
std::vector<std::string> IdsOf(StraightLevelsOrder& order, int from, int to) {
    std::vector<std::string> ids;
    for (int n = from; n <= to; ++n) ids.push_back(order.GetLevelOrder(n).LevelId);
    return ids;
}

TEST(StraightLevelsOrderTest, TutorialLevelsComeFirstThenTheMainLevels) {
    StraightLevelsOrder order = ExampleOrder();
    EXPECT_EQ(IdsOf(order, 1, 6), (std::vector<std::string>{"t1", "t2", "a", "b", "c", "d"}));
    // Only levels 1 and 2 come from the tutorial list. Running on to 10 also covers the repeated
    // levels, which must not carry the flag.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(order.GetLevelOrder(n).IsTutorial, n <= 2) << "level " << n;
}

// Two tutorial and four main levels fill numbers 1 to 6, so level 7 is the first that the cycling
// settings decide.
TEST(StraightLevelsOrderTest, PastTheMainListTheOrderRepeatsFromTheCyclingStart) {
    struct Case {
        bool cycling;
        int cyclingStart;
        bool random;
        std::vector<std::string> levels7To10;
    };
    // CyclingStartNumber counts main levels from 1. Start 2 repeats b, c, d, so level 10 wraps to
    // b; start 1 repeats the whole list; start 4 leaves d alone to repeat.
    for (const auto& c : {Case{true, 2, false, {"b", "c", "d", "b"}}, Case{true, 1, false, {"a", "b", "c", "d"}},
                          Case{true, 4, false, {"d", "d", "d", "d"}},
                          // Without cycling the last main level plays for ever, random or not.
                          Case{false, 2, false, {"d", "d", "d", "d"}}, Case{false, 2, true, {"d", "d", "d", "d"}}}) {
        StraightLevelsOrder order = ExampleOrder();
        order.CyclingEnabled = c.cycling;
        order.CyclingStartNumber = c.cyclingStart;
        order.RandomEnabled = c.random;
        EXPECT_EQ(IdsOf(order, 7, 10), c.levels7To10) << "cycling " << c.cycling << " from " << c.cyclingStart;
    }
    StraightLevelsOrder order = ExampleOrder();
    order.CyclingEnabled = false;
    // A number far past the lists must give the same answer as level 7 does, not run out of range.
    EXPECT_EQ(order.GetLevelOrder(100000).LevelId, "d");
}

TEST(StraightLevelsOrderTest, RandomPicksComeFromTheRandomRangeAndStayForTheRun) {
    // A fixed seed keeps the picks the same in each run, so the exact set expected below cannot
    // fail by chance.
    engine::core::Random::Seed(11);
    StraightLevelsOrder order = ExampleOrder();
    order.RandomEnabled = true;
    // With four main levels, start 3 leaves c and d to pick from. The cycling start is still 2, so
    // a b among the picks would show that the wrong start was used.
    order.RandomStartNumber = 3;

    std::set<std::string> picked;
    std::vector<std::string> first;
    // This makes 194 picks, enough for both allowed levels to turn up.
    for (int n = 7; n <= 200; ++n) {
        first.push_back(order.GetLevelOrder(n).LevelId);
        picked.insert(first.back());
        EXPECT_FALSE(order.GetLevelOrder(n).IsTutorial);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"c", "d"}));
    // Asking for the same numbers a second time must give the same ids, or a level could change
    // between being announced and being built.
    EXPECT_EQ(IdsOf(order, 7, 200), first);
    // The lists themselves are never randomised.
    EXPECT_EQ(IdsOf(order, 1, 6), (std::vector<std::string>{"t1", "t2", "a", "b", "c", "d"}));
    // Picks must not be written back into the configured lists either, since those are what later
    // lookups index.
    EXPECT_EQ(order.MainLevelsOrder, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(order.TutorialLevelsOrder, (std::vector<std::string>{"t1", "t2"}));
}

// Each case spoils one value and leaves the others valid, so the message can only come from that
// value.
TEST(StraightLevelsOrderTest, NumbersAndOrdersThatCannotBePlayedAreRefusedClearly) {
    struct Case {
        const char* name;
        int cyclingStart, randomStart;
        bool random;
        bool noMainLevels;
        int level;
        std::string message;
    };
    // Level 3 is the first number after the two tutorial levels, so it is the first to need a main
    // level. Level 7 is the first to need a start number, and the random start is tried only with
    // random on.
    for (const auto& c : {
             Case{"level 0", 2, 1, false, false, 0, "Level numbers start at 1, not 0"},
             Case{"negative level", 2, 1, false, false, -3, "Level numbers start at 1, not -3"},
             Case{"no main levels", 2, 1, false, true, 3,
                  "Level 3 follows the tutorial levels, but there are no main levels"},
             Case{"cycling start 0", 0, 1, false, false, 7, "CyclingStartNumber 0 is outside the main levels (1 to 4)"},
             Case{"cycling start 5", 5, 1, false, false, 7, "CyclingStartNumber 5 is outside the main levels (1 to 4)"},
             Case{"random start 0", 2, 0, true, false, 7, "RandomStartNumber 0 is outside the main levels (1 to 4)"},
             Case{"random start 5", 2, 5, true, false, 7, "RandomStartNumber 5 is outside the main levels (1 to 4)"},
         }) {
        StraightLevelsOrder order = ExampleOrder();
        order.CyclingStartNumber = c.cyclingStart;
        order.RandomStartNumber = c.randomStart;
        order.RandomEnabled = c.random;
        if (c.noMainLevels) order.MainLevelsOrder.clear();
        try {
            order.GetLevelOrder(c.level);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), c.message) << c.name;
        }
        // Within the lists the order still plays.
        EXPECT_EQ(order.GetLevelOrder(2).LevelId, "t2") << c.name;
    }
}

// Works on a bare container without a running application. A test binds its configuration first
// and then makes the provider, which draws on those bindings.
class LevelLookupTest : public ::testing::Test {
protected:
    template <class T>
    std::shared_ptr<T> Make() {
        return container.Instantiate<T>();
    }
    engine::di::Container container;
};

TEST_F(LevelLookupTest, ConfigsAreFoundByTheirExactId) {
    auto configs = std::make_shared<LevelBasedConfigs>();
    // The id "a" appears twice with different areas: the lookup must answer Area_1, the first,
    // while the full list still holds all three entries.
    configs->LevelConfigs =
        std::vector<LevelConfig>{{"a", "Area_1", false}, {"b", "Area_2", false}, {"a", "Area_3", false}};
    container.Bind<LevelBasedConfigs>().FromInstance(configs);
    auto provider = Make<LevelConfigProvider>();

    EXPECT_EQ(provider->GetConfigFor("a").AreaId, "Area_1");
    EXPECT_EQ(provider->GetAllConfigs().size(), 3u);
    try {
        provider->GetConfigFor("B");
        FAIL() << "found a level by an id of another case";
    } catch (const KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Cannot find config for B");
    }
    // The provider was made before this reset, yet its answers must change with it: it reads the
    // shared configuration on each call and keeps no copy of the list.
    configs->LevelConfigs.reset();  // nothing configured
    EXPECT_TRUE(provider->GetAllConfigs().empty());
    EXPECT_THROW(provider->GetConfigFor("a"), KeyNotFoundError);
}

TEST_F(LevelLookupTest, ALevelGrantsTheItemOfItsFirstEntryOrNothing) {
    auto settings = std::make_shared<LevelsSettingsConfig>();
    // The table has a level with two entries and a level whose item is empty, the two places where
    // a first-match lookup can go wrong.
    settings->LevelWeaponConfig = LevelWeaponConfig{{{"a", "Bat"}, {"b", ""}, {"a", "Spider"}, {"c", "Frog"}}};
    container.Bind<LevelsSettingsConfig>().FromInstance(settings);
    auto provider = Make<LevelWeaponProvider>();

    struct Case {
        std::string levelId, item;
    };
    // Level "a" gives Bat and not Spider, as its first entry wins. An empty item ("b") and no
    // entry at all ("z") look alike to the caller: both give an empty string.
    for (const auto& c : {Case{"a", "Bat"}, Case{"b", ""}, Case{"c", "Frog"}, Case{"z", ""}})
        EXPECT_EQ(provider->GetReceivedItemId(LevelConfig{c.levelId, "Area", false}), c.item) << c.levelId;
    // The reverse lookup searches by item, so it reaches the second "a" entry, although level "a"
    // itself grants Bat.
    EXPECT_EQ(provider->GetLevelForItem("Spider"), "a");
    EXPECT_EQ(provider->GetLevelForItem("Frog"), "c");
    // An item no level grants is an error here, while a level without an item is an ordinary empty
    // answer.
    EXPECT_THROW(provider->GetLevelForItem("Rino"), InvalidOperationError);

    settings->LevelWeaponConfig.reset();  // nothing configured
    EXPECT_EQ(provider->GetReceivedItemId(LevelConfig{"a", "Area", false}), "");
}

}  // namespace
}  // namespace gb::levels::test
