/*
 * Checks a container that draws items at random in proportion to their weights. Entries own
 * consecutive slices of a number range, and the total weight is its upper end. The tests compare
 * entries, slices and total after adding, removing, filtering and clearing. Fixed seeds make the
 * draws repeatable, and the last tests cover the limits: nothing to draw, a total that is too
 * large and a missing generator.
 */
#include "game/tools/WeightedMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gb::tools::test {
namespace {

using engine::core::RandomGenerator;
using Map = WeightedMap<std::string>;
using Entries = std::vector<Map::Entry>;
using Ranges = std::vector<Map::Range>;

// Shared ownership lets a test keep the generator and reseed it while a map is using it.
std::shared_ptr<RandomGenerator> Seeded(std::uint64_t seed) { return std::make_shared<RandomGenerator>(seed); }

// Counts how often each item is drawn. Items that never come up have no entry, so comparing the
// whole map also shows that nothing else was drawn.
std::map<std::string, int> Draw(Map& map, int draws) {
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) counts[map.Get()]++;
    return counts;
}

TEST(WeightedMapTest, EntriesOwnConsecutiveSlicesInInsertionOrder) {
    Map map(Seeded(1));
    map.Add("A", 1);
    map.Add("B", 0);
    map.Add("C", 3);
    map.Add("D");

    EXPECT_EQ(map.GetTuples(), (Entries{{"A", 1}, {"B", 0}, {"C", 3}, {"D", 1}}));
    // The end of a slice is not part of it: A has 0, B has nothing, C has 1 to 3 and D, with the
    // default weight of 1, has 4.
    EXPECT_EQ(map.weights(), (Ranges{{0, 1}, {1, 1}, {1, 4}, {4, 5}}));
    EXPECT_EQ(map.ceil(), 5);
    EXPECT_EQ(map.ToString(), "WeightedMap :tuples=[(A, 1), (B, 0), (C, 3), (D, 1)]");
}

TEST(WeightedMapTest, DrawsInProportionToWeightAndNeverAZeroWeight) {
    Map map(Seeded(20240601));
    map.Add("A", 1);
    map.Add("B", 0);
    map.Add("C", 3);

    auto counts = Draw(map, 10000);

    EXPECT_EQ(counts["B"], 0);
    // A has 1 of 4 parts, so about 2500 of the 10000 draws are expected, and about 7500 for C. The
    // limits leave 500 on either side.
    EXPECT_GT(counts["A"], 2000);
    EXPECT_LT(counts["A"], 3000);
    EXPECT_GT(counts["C"], 7000);
    EXPECT_LT(counts["C"], 8000);
    EXPECT_EQ(counts["A"] + counts["C"], 10000);
}

TEST(WeightedMapTest, RemoveTakesOnlyTheLastEntryOfTheItem) {
    Map map(Seeded(1));
    map.Add("A", 1);
    map.Add("B", 2);
    map.Add("A", 3);

    // Only the later A with weight 3 goes, and the total falls from 6 to 3.
    map.Remove("A");
    EXPECT_EQ(map.GetTuples(), (Entries{{"A", 1}, {"B", 2}}));
    EXPECT_EQ(map.weights(), (Ranges{{0, 1}, {1, 3}}));
    EXPECT_EQ(map.ceil(), 3);

    // Removing an item that is not there changes nothing.
    map.Remove("Z");
    EXPECT_EQ(map.GetTuples(), (Entries{{"A", 1}, {"B", 2}}));
    EXPECT_EQ(map.ceil(), 3);
}

TEST(WeightedMapTest, WhereKeepsOrderAndWeightsAndSharesTheGenerator) {
    auto random = Seeded(7);
    Map map(random);
    for (auto& [item, weight] : Entries{{"A", 1}, {"B", 2}, {"C", 3}, {"B", 4}, {"D", 5}}) map.Add(item, weight);

    auto result = map.Where([](const std::string& item) { return item != "B"; });
    // The filtered map comes back through a more general type, so the cast is needed to reach its
    // slices and generator.
    auto* filtered = dynamic_cast<Map*>(result.get());
    ASSERT_NE(filtered, nullptr);

    EXPECT_EQ(filtered->GetTuples(), (Entries{{"A", 1}, {"C", 3}, {"D", 5}}));
    // The slices are laid out anew without gaps: C moves from 3..6 to 1..4 once both entries of B
    // are gone.
    EXPECT_EQ(filtered->weights(), (Ranges{{0, 1}, {1, 4}, {4, 9}}));
    EXPECT_EQ(filtered->ceil(), 9);
    EXPECT_EQ(map.GetTuples().size(), 5u);
    // Compares pointers: the filtered map uses the very same generator, not an equal copy.
    EXPECT_EQ(filtered->random(), random);

    // Reseeding the caller's generator replays the filtered map's draws.
    std::vector<std::string> first, second;
    for (int i = 0; i < 50; ++i) first.push_back(filtered->Get());
    random->Seed(7);
    for (int i = 0; i < 50; ++i) second.push_back(filtered->Get());
    EXPECT_EQ(first, second);
}

TEST(WeightedMapTest, NothingToDrawGivesTheEmptyValue) {
    Map empty(Seeded(1));
    EXPECT_EQ(empty.Get(), "");
    EXPECT_EQ(empty.ceil(), 0);

    Map zeros(Seeded(1));
    zeros.Add("A", 0);
    zeros.Add("B", 0);
    // Entries exist here, but their weights add up to zero, so there is nothing to pick.
    EXPECT_EQ(zeros.Get(), "");

    auto none = zeros.Where([](const std::string&) { return false; });
    EXPECT_EQ(none->Get(), "");

    struct Car {};
    Car car;
    WeightedMap<Car*> cars(Seeded(1));
    EXPECT_EQ(cars.Get(), nullptr);
    cars.Add(&car, 0);
    EXPECT_EQ(cars.Get(), nullptr);
    // The same pointer is now in the map twice, and only this entry has a share of the range.
    cars.Add(&car, 2);
    EXPECT_EQ(cars.Get(), &car);
}

TEST(WeightedMapTest, EmptyingTheMapKeepsTheLastCeilButDrawsNothing) {
    Map cleared(Seeded(1));
    cleared.Add("A", 5);
    cleared.Add("B", 2);
    cleared.Clear();

    Map removed(Seeded(1));
    removed.Add("A", 4);
    removed.Remove("A");

    // The totals stay at 5 + 2 = 7 and at 4 although no entries are left, so a draw must not rely
    // on the total being zero to notice an empty map.
    for (auto [map, expectedCeil] : {std::pair{&cleared, 7}, std::pair{&removed, 4}}) {
        EXPECT_TRUE(map->GetTuples().empty());
        EXPECT_TRUE(map->weights().empty());
        EXPECT_EQ(map->ceil(), expectedCeil);
        EXPECT_EQ(Draw(*map, 100), (std::map<std::string, int>{{"", 100}}));
        EXPECT_EQ(map->ToString(), "WeightedMap :tuples=[]");
    }
}

TEST(WeightedMapTest, RefusesATotalWeightBeyondInt32) {
    Map map(Seeded(1));
    map.Add("A", 2147483646);
    // Brings the total to exactly 2147483647, which is still accepted; one more is refused.
    map.Add("B", 1);

    EXPECT_THROW(
        {
            try {
                map.Add("C", 1);
            } catch (const ArgumentError& e) {
                EXPECT_STREQ(e.what(), "The total weight of a WeightedMap cannot exceed 2147483647");
                // Thrown again after the message check, so that the outer expectation sees the
                // exception type too.
                throw;
            }
        },
        ArgumentError);
    // The refused entry leaves no trace in the entries or the total.
    EXPECT_EQ(map.GetTuples(), (Entries{{"A", 2147483646}, {"B", 1}}));
    EXPECT_EQ(map.ceil(), 2147483647);
}

TEST(WeightedMapTest, NeedsAGenerator) { EXPECT_THROW(Map map(nullptr), ArgumentError); }

}  // namespace
}  // namespace gb::tools::test
