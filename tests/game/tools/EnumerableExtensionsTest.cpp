/*
 * Checks random picks and shuffles on vectors, linked lists and lazy views: what an empty source
 * does, whether the results are evenly spread, and whether they can be repeated. The statistical
 * tests set the engine's seed first and count outcomes over thousands of draws, so a result is the
 * same on each run although the values are random.
 */
#include "game/tools/EnumerableExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/tools/Extensions.h"

namespace gb::tools::test {
namespace {

using engine::core::Random;
using Names = std::vector<std::string>;

TEST(EnumerableExtensionsTest, RandomElementOfAnEmptySequenceIsAnError) {
    const Names none;
    const std::list<int> noNumbers;
    const std::vector<int> numbers = {1, 3, 5};
    // A vector, a list without random access, and a view that keeps the even ones of 1, 3 and 5.
    // The view holds nothing, but that shows only on walking it.
    std::vector<std::function<void()>> picks = {
        [&] { EnumerableExtensions::RandomElement(none); },
        [&] { EnumerableExtensions::RandomElement(noNumbers); },
        [&] { EnumerableExtensions::RandomElement(numbers | std::views::filter([](int n) { return n % 2 == 0; })); },
    };
    for (std::size_t i = 0; i < picks.size(); ++i) {
        // Caught by hand because the message is compared as well, which EXPECT_THROW does not do.
        try {
            picks[i]();
            ADD_FAILURE() << "case " << i << " did not throw";
        } catch (const InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), "The source sequence is empty.") << "case " << i;
        }
    }
}

TEST(EnumerableExtensionsTest, RandomElementPicksEveryElementAboutEquallyOften) {
    Random::Seed(99);
    const Names list = {"a", "b", "c"};
    const std::list<std::string> linked(list.begin(), list.end());
    std::map<std::string, int> fromList, fromLinked;
    // 3000 draws from three names should give about 1000 each, with a standard deviation near 26.
    // The bounds of 800 and 1200 are therefore wide for an even pick but catch a clear bias.
    for (int i = 0; i < 3000; ++i) {
        fromList[EnumerableExtensions::RandomElement(list)]++;
        fromLinked[EnumerableExtensions::RandomElement(linked)]++;
    }
    for (const auto& counts : {fromList, fromLinked}) {
        // A name that was never drawn has no entry in the map, so the size has to be checked
        // before the loop can vouch for all three.
        ASSERT_EQ(counts.size(), 3u);
        for (const auto& [name, count] : counts) {
            EXPECT_GT(count, 800) << name;
            EXPECT_LT(count, 1200) << name;
        }
    }
}

TEST(EnumerableExtensionsTest, PicksFollowTheEngineSeed) {
    const Names list = {"a", "b", "c", "d", "e", "f", "g", "h"};
    auto run = [&] {
        // Seeded inside the lambda, so both runs start from the same point. Each returns 28 names,
        // 20 picks followed by a full shuffle of 8.
        Random::Seed(1234);
        Names out;
        for (int i = 0; i < 20; ++i) out.push_back(EnumerableExtensions::RandomElement(list));
        for (const auto& name : EnumerableExtensions::Shuffle(list)) out.push_back(name);
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST(EnumerableExtensionsTest, ShuffleOfOneElementIsANewListOfThatElement) {
    const Names source = {"only"};
    Names shuffled = EnumerableExtensions::Shuffle(source);
    Names typed = Extensions::Shuffle(source);

    EXPECT_EQ(shuffled, Names{"only"});
    EXPECT_EQ(typed, Names{"only"});
    // Writing to the result must not reach the source, which shows that the list is a copy even
    // when there is nothing to reorder.
    shuffled[0] = "changed";
    EXPECT_EQ(source, Names{"only"});
    EXPECT_TRUE(EnumerableExtensions::Shuffle(Names{}).empty());
}

TEST(EnumerableExtensionsTest, ShuffleGivesEveryOrderAboutEquallyOftenAndKeepsTheSource) {
    Random::Seed(31337);
    const std::vector<int> source = {1, 2, 3};
    const std::list<int> linked = {1, 2, 3};
    std::map<std::vector<int>, int> orders;
    // Two shuffles a round make 6000 in all; spread over the 3! = 6 orders of three numbers, that
    // is about 1000 each.
    for (int i = 0; i < 3000; ++i) {
        orders[Extensions::Shuffle(source)]++;
        orders[EnumerableExtensions::Shuffle(linked)]++;
    }
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(linked, (std::list<int>{1, 2, 3}));
    // All six orders have to occur, and a shuffle that lost or repeated a number would add a key
    // of its own.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), source.begin()));
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
}

}  // namespace
}  // namespace gb::tools::test
