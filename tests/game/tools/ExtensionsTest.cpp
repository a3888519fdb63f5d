/*
 * Checks the list helpers MinBy, MaxBy and DistinctBy and a few vector helpers against small
 * hand-made inputs. Items get a name per position, so a result can be traced back to the element
 * it came from. The score drives the minimum and maximum tests, the key the distinct ones.
 * Counting the key calls shows when the lazy view does its work.
 */
#include "game/tools/Extensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "game/tools/VectorExtensions.h"

namespace gb::tools::test {
namespace {

struct Item {
    std::string name;
    float score;
    int key;
    bool operator==(const Item&) const = default;
};

// The forwarding reference accepts a view that can only be iterated while non-const, which a const
// parameter would rule out.
std::vector<std::string> NamesOf(auto&& items) {
    std::vector<std::string> names;
    for (const Item& item : items) names.push_back(item.name);
    return names;
}

TEST(ExtensionsTest, MinByAndMaxByPickTheEarliestStrictBest) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // The largest finite float. A score equal to it cannot be strictly below a search that starts
    // there, so {largest, inf} has no minimum, while its mirror image has no maximum.
    constexpr float largest = 3.4028235e38f;
    struct Case {
        const char* label;
        std::vector<float> scores;
        std::optional<std::string> min, max;
    };
    const Case cases[] = {
        {"ties keep the earliest", {3, 1, 1}, "#1", "#0"},
        {"later best wins", {1, 3, 3}, "#0", "#1"},
        {"single", {5}, "#0", "#0"},
        {"negative scores", {-2, -7, -7}, "#1", "#0"},
        {"nothing beats the start", {largest, inf}, std::nullopt, "#1"},
        {"nothing beats the lowest start", {-largest, -inf}, "#1", std::nullopt},
        {"not a number never wins", {nan, nan}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<Item> items;
        // The name is built from the size before the push, so scores {3, 1, 1} become "#0", "#1"
        // and "#2", and the minimum "#1" proves that the earlier of the two ones was kept.
        for (float score : c.scores) items.push_back({"#" + std::to_string(items.size()), score, 0});
        auto score = [](const Item& item) { return item.score; };

        auto min = Extensions::MinBy(items, score);
        auto max = Extensions::MaxBy(items, score);
        // An absent result is turned into nullopt first, so that "no winner" compares like any
        // other expectation and is never dereferenced.
        EXPECT_EQ(min ? std::optional(min->name) : std::nullopt, c.min) << c.label;
        EXPECT_EQ(max ? std::optional(max->name) : std::nullopt, c.max) << c.label;
    }
}

TEST(ExtensionsTest, MinByAndMaxByOfAnEmptyListAreAnError) {
    const std::vector<Item> none;
    auto score = [](const Item& item) { return item.score; };
    for (bool min : {true, false}) {
        try {
            min ? Extensions::MinBy(none, score) : Extensions::MaxBy(none, score);
            ADD_FAILURE() << "did not throw";
        } catch (const InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), "Empty list");
        }
    }
}

TEST(ExtensionsTest, DistinctByKeepsTheFirstOfEachKeyLazilyAndAfreshEachTime) {
    const std::vector<Item> items = {{"first", 0, 1}, {"second", 0, 2}, {"third", 0, 1}, {"fourth", 0, 3}};
    int keyCalls = 0;
    auto distinct = Extensions::DistinctBy(items, [&](const Item& item) {
        ++keyCalls;
        return item.key;
    });
    EXPECT_EQ(keyCalls, 0);

    auto it = distinct.begin();
    EXPECT_EQ((*it).name, "first");
    // Reaching the first element evaluates one key only; the other items are still untouched.
    EXPECT_EQ(keyCalls, 1);

    const std::vector<std::string> expected = {"first", "second", "fourth"};
    EXPECT_EQ(NamesOf(distinct), expected);
    // The second pass must match the first. If the keys already seen outlived a pass, it would
    // come back empty.
    EXPECT_EQ(NamesOf(distinct), expected);
}

TEST(ExtensionsTest, DistinctByComposesWithOtherViews) {
    std::vector<std::string> words = {"tyre", "turbo", "nitro", "tank", "nose", "wheel"};
    auto firstLetter = [](const std::string& word) { return word.front(); };
    std::vector<std::string> picked;
    // "turbo" shares its letter with "tyre" and is skipped before the take counts it, so the two
    // picks are "tyre" and "nitro".
    for (const auto& word : Extensions::DistinctBy(words, firstLetter) | std::views::take(2)) picked.push_back(word);
    EXPECT_EQ(picked, (std::vector<std::string>{"tyre", "nitro"}));

    std::vector<std::string> owned;
    // Moving the words in hands them to the view, so this has to be their last use.
    for (const auto& word : Extensions::DistinctBy(std::move(words), firstLetter)) owned.push_back(word);
    EXPECT_EQ(owned, (std::vector<std::string>{"tyre", "nitro", "wheel"}));
}

TEST(ExtensionsTest, VectorHelpersWorkOnTheGroundPlane) {
    EXPECT_EQ(Extensions::ToXZVector2(glm::vec3(1, 2, 3)), glm::vec2(1, 3));
    EXPECT_EQ(Extensions::ToXZVector3(glm::vec2(4, 5)), glm::vec3(4, 0, 5));
    EXPECT_EQ(VectorExtensions::WithZeroHeight(glm::vec3(6, 7, 8)), glm::vec3(6, 0, 8));

    // The normal is used as given: a longer normal removes more.
    EXPECT_EQ(Extensions::ProjectOnContactPlane(glm::vec3(1, 2, 3), glm::vec3(0, 1, 0)), glm::vec3(1, 0, 3));
    // The dot product is 2 * 2 = 4, and 4 times the normal takes 8 from the height: 2 - 8 = -6.
    // With the unit normal above it is 2 - 2 = 0.
    EXPECT_EQ(Extensions::ProjectOnContactPlane(glm::vec3(1, 2, 3), glm::vec3(0, 2, 0)), glm::vec3(1, -6, 3));
}

}  // namespace
}  // namespace gb::tools::test
