/*
 * Checks the arithmetic behind the progress displays and the bar that draws a fill. LevelProgress
 * and WeaponProgress are tested as pure computations: level numbers and lists go in, and
 * positions, squares and fractions come out, with no scene needed. The image bar does need a
 * running engine, because its fills advance with the frames and report through signals and tasks.
 */
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/ui/ImageFillProgressBar.h"
#include "game/ui/LevelProgress.h"
#include "game/ui/WeaponProgress.h"
#include "support/HeadlessEngine.h"

namespace gb::ui::testing {
namespace {

using State = LevelProgress::SquareState;

TEST(LevelProgressTest, ALevelInsideTheCycleSitsBetweenItsArenas) {
    // Arenas start at 5, 10 and 15; six squares; level 7.
    std::vector<std::int32_t> granting;
    // Levels count from 1 and positions from 0, and the cycle is as long as the highest arena
    // start: (7 - 1) % 15 = 6. The callback both answers and records, so the test sees which
    // levels were asked about and in what order.
    auto progress = LevelProgress::Compute(7, {5, 10, 15}, 6, [&granting](std::int32_t level) {
        granting.push_back(level);
        return level == 8;
    });
    EXPECT_EQ(progress.cyclePosition, 6);
    EXPECT_EQ(progress.leftArena, 1) << "the arena of 10";
    EXPECT_EQ(progress.rightArena, 2) << "the arena of 15";
    EXPECT_EQ(progress.totalAmount, 5);
    EXPECT_EQ(progress.squares,
              (std::vector<State>{State::Prev, State::Current, State::Next, State::Next, State::Next}));
    EXPECT_EQ(granting, (std::vector<std::int32_t>{7, 8, 9, 10})) << "squares 1-4 are asked about levels 7-10";
    // A granting square holds the level it belongs to and the others hold 0: level 8 is the third
    // square. The first square, already passed, is not asked about.
    EXPECT_EQ(progress.animals, (std::vector<std::int32_t>{0, 0, 8, 0, 0}));
}

TEST(LevelProgressTest, LevelsRepeatInCyclesOfTheHighestArenaStart) {
    auto none = [](std::int32_t) { return false; };
    struct Case {
        std::int32_t level;
        std::int32_t position;
    };
    // Level 15 is the last of its cycle, (15 - 1) % 15 = 14, and level 16 starts the next one at
    // 0. Level 22 gives 21 % 15 = 6, the same as level 7.
    for (const Case& c : {Case{1, 0}, Case{15, 14}, Case{16, 0}, Case{22, 6}})
        EXPECT_EQ(LevelProgress::Compute(c.level, {5, 10, 15}, 6, none).cyclePosition, c.position) << c.level;
    EXPECT_EQ(LevelProgress::Compute(22, {5, 10, 15}, 6, none).squares[1], State::Current)
        << "level 22 is level 7 again";
    // Without arenas there is no cycle length to divide by, so the position is simply the level
    // less one.
    EXPECT_EQ(LevelProgress::Compute(4, {}, 6, none).cyclePosition, 3) << "no arenas: no cycle";
    EXPECT_EQ(LevelProgress::Compute(4, {}, 6, none).totalAmount, 0);
}

TEST(LevelProgressTest, NeverMoreSquaresThanTheBarHas) {
    // The arenas are 8 - 1 = 7 levels apart, one more than the six squares allowed, so the amount
    // is capped and both lists must follow the capped value.
    auto progress = LevelProgress::Compute(1, {1, 8}, 6, [](std::int32_t) { return true; });  // 7 levels apart
    EXPECT_EQ(progress.totalAmount, 6);
    EXPECT_EQ(progress.squares.size(), static_cast<std::size_t>(progress.totalAmount));
    EXPECT_EQ(progress.animals.size(), static_cast<std::size_t>(progress.totalAmount));
}

// Crystals at levels 1, 4 and 9 of ten, in play order.
const std::vector<std::string> kItems{"Bat", "", "", "Spider", "", "", "", "", "Turtle", ""};

TEST(WeaponProgressTest, TheBarFillsTowardTheNextCrystal) {
    struct Case {
        int level;
        float previous, current;
        std::string target;
    };
    // The fill counts from the last crystal level to the next. Level 6 lies between the crystals
    // at 4 and 9, five levels apart: previous is (5 - 4) / 5 and current (6 - 4) / 5. On a crystal
    // level itself the fill reaches 1 and still names that level's own item.
    for (const Case& c : {Case{1, 0, 1, "Bat"}, Case{2, 0, 1.f / 3, "Spider"}, Case{4, 2.f / 3, 1, "Spider"},
                          Case{6, 1.f / 5, 2.f / 5, "Turtle"}, Case{9, 4.f / 5, 1, "Turtle"}}) {
        // The second argument is the position in the list, counted from 0, and the third the level
        // number, counted from 1.
        auto progress = WeaponProgress::Compute(kItems, c.level - 1, c.level);
        EXPECT_FLOAT_EQ(progress.previous, c.previous) << c.level;
        EXPECT_FLOAT_EQ(progress.current, c.current) << c.level;
        EXPECT_EQ(progress.target, c.target) << c.level;
    }
}

TEST(WeaponProgressTest, PastTheLastCrystalLevelThereIsNothingToShow) {
    EXPECT_EQ(WeaponProgress::Compute(kItems, 9, 10).target, "");
    // Position 2 does have a crystal ahead of it, but level 14 is beyond the last crystal level,
    // 9, so the target is empty.
    EXPECT_EQ(WeaponProgress::Compute(kItems, 2, 14).target, "") << "the level number decides, not the cycle";
}

TEST(WeaponProgressTest, LevelsWithoutACrystalBeforeThemShowNothingInsteadOfFailing) {
    engine::core::LogCapture log;
    // Level 2 has a crystal ahead at level 3 but none behind it to measure from, so the result is
    // an empty target and a log entry.
    auto progress = WeaponProgress::Compute({"", "", "Bat"}, 1, 2);
    EXPECT_EQ(progress.target, "");
    EXPECT_TRUE(log.ContainsPart("The weapon progress of level 2 has no crystal level before or after it"));
}

// Members are initialised in the order they are declared: the scene must exist before the object,
// and the object and its image before Make() uses them. Reordering the declarations would break
// the set-up.
class ProgressBarTest : public ::testing::Test {
protected:
    gb::test::HeadlessEngine host;
    engine::scene::Scene& scene = host.world().CreateScene("Bars");
    engine::scene::GameObject& object = host.world().CreateGameObject("Bar");
    engine::ui::Image& fill = object.AddComponent<engine::ui::Image>();
    ImageFillProgressBar& bar = Make();

    ImageFillProgressBar& Make() {
        auto& made = object.AddComponent<ImageFillProgressBar>();
        made.fillImage = &fill;
        return made;
    }
};

TEST_F(ProgressBarTest, AnEmptyBarShowsItsMinimumFillAndAFullOneSaysSo) {
    int fulfilled = 0;
    bar.OnProgressFulfilled.Subscribe([&] { ++fulfilled; });
    bar.Init(0);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.07f) << "the view value is the fill, not the view value of it";
    EXPECT_EQ(fulfilled, 0);
    bar.SetCurrentProgressTo(0.5f);
    // The fill runs from the minimum 0.07 to 1, so progress is scaled into the remaining 0.93:
    // half the progress gives 0.07 + 0.465 = 0.535.
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.07f + 0.5f * 0.93f);
    bar.SetCurrentProgressTo(0.995f);
    EXPECT_EQ(fulfilled, 1) << "within 0.01 of full";
    bar.maximumViewValue = 2;
    // With a maximum of 2, progress 1 is half, and the minimum shrinks likewise to 0.07 / 2 =
    // 0.035. The fill is then 0.035 + 0.5 * 0.965 = 0.5175.
    bar.SetCurrentProgressTo(1);
    EXPECT_NEAR(fill.fillAmount, 0.035f + 0.5f * 0.965f, 1e-5f) << "progress is read against the maximum";
}

TEST_F(ProgressBarTest, ANewFillStopsTheRunningOneWhoseTaskEnds) {
    std::vector<float> seen;
    bar.OnProgressUpdated.Subscribe([&](float p) { seen.push_back(p); });
    bar.Init(0);
    auto first = bar.UpdateProgressTo(1);
    host.Step(10);
    EXPECT_FALSE(first.IsCompleted());
    // The second fill takes 0.2 seconds, 12 frames, so the 21 frames stepped below are enough to
    // finish it.
    auto second = bar.UpdateProgressTo(0.25f, 0.2f);
    host.Step();
    EXPECT_TRUE(first.IsCompleted()) << "the stopped fill's task ends";
    host.Step(20);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FLOAT_EQ(bar.CurrentProgress(), 0.25f);
    // The last update must be the second fill's target; a first fill still running would have gone
    // on reporting values toward 1.
    EXPECT_FLOAT_EQ(seen.back(), 0.25f);
}

}  // namespace
}  // namespace gb::ui::testing
