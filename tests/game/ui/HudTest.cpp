/*
 * Checks what the player sees during and after a fight: flying damage numbers, health bars, the
 * leaderboard, and small widgets such as labels and icons. Tests on HudTest run in the booted game
 * and hit cars of their own making, so the damage and its moment are known exactly; the plain TEST
 * cases need no game and build just the objects they look at. Timings are counted in frames at 60
 * a second. A damage number lives for 66 frames, 18 to fade in, 30 to fly and 18 to fade out, and
 * the waits in the pool tests are chosen to outlast that.
 */
#include <gmock/gmock.h>
#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/Character.h"
#include "game/combat/Entity.h"
#include "game/combat/Hit.h"
#include "game/signals/LevelCompleting.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/ui/CarDamageView.h"
#include "game/ui/CarDamageViewPool.h"
#include "game/ui/FormattedLabel.h"
#include "game/ui/GameSession.h"
#include "game/ui/IconView.h"
#include "game/ui/LeaderboardView.h"
#include "game/ui/LoadingAnimation.h"
#include "game/ui/SafeAreaScaler.h"
#include "game/ui/SizeDeltaProgressBar.h"
#include "game/ui/StarsSpawner.h"
#include "support/AllocationCounter.h"

namespace gb::ui::testing {
namespace {

using engine::core::LogLevel;
using Names = std::vector<std::string>;

// Works in the booted game and adds cars that can be hit on demand, without starting a level or
// waiting for spawned ones.
class HudTest : public GameSession {
protected:
    // The pool is the one the game itself uses, so its counts include numbers shown by any car in
    // the scene and not just those of the test.
    CarDamageViewPool& pool() { return app().Resolve<CarDamageViewPool>(); }
    // A car's health in the game scene, registered with the battle like a spawned car's.
    combat::Entity& Car(const std::string& name) {
        auto& object = host.world().CreateGameObject(name);
        object.SetActive(false);  // injected before it wakes, as template copies are
        auto& entity = object.AddComponent<combat::Entity>();
        app().Inject(entity);
        object.SetActive(true);
        entity.SetOwner(&entity);
        return entity;
    }
    // The debuff is the share of the damage that is taken away: 0 leaves the hit whole, and 0.6
    // leaves 0.4 of a damage of 1.
    static combat::Hit Damage(std::int32_t damage, float debuff = 0) {
        combat::Hit hit;
        hit.damage = damage;
        hit.damageDebuf01 = debuff;
        return hit;
    }
};

TEST_F(HudTest, AHitShowsItsNumberWhichGoesBackToThePoolWhenItHasFlown) {
    ASSERT_EQ(pool().NumInactive(), CarDamageViewPool::kInitialSize) << "made up front";
    auto& car = Car("Bot");
    host.Step(10);
    car.TakeHit(Damage(12));
    ASSERT_EQ(pool().NumActive(), 1);
    // The search yields the number in flight and not the idle ones waiting in the pool, which is
    // why a single result is expected.
    auto numbers = host.world().FindObjectsOfType<CarDamageView>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->numberText->GetText(), "-12");
    car.TakeHit(Damage(1, 0.6f));  // 0.4 rounds to nothing
    EXPECT_EQ(pool().NumActive(), 1) << "a hit that takes no health shows no number";

    // 1.3 seconds are 78 frames, 12 more than the 66 a number needs from its first frame to its
    // return.
    StepSeconds(1.3f);  // fade in, fly, fade out
    EXPECT_EQ(pool().NumActive(), 0);
    EXPECT_EQ(pool().NumInactive(), CarDamageViewPool::kInitialSize);
    car.TakeHit(Damage(7));
    EXPECT_EQ(pool().NumActive(), 1) << "the returned number is used again";
    // One below the initial size shows that the number was taken from the idle ones and no new one
    // was made.
    EXPECT_EQ(pool().NumInactive(), CarDamageViewPool::kInitialSize - 1);
}

// The flight, frame by frame at 60 a second with the template's timing (0.3 s fades, 0.5 s of
// flight, eased OutQuad): it fades in where it was shown, flies off while fully shown, then fades
// out shrinking to 0.9 where it stopped, and goes back to the pool at the end.
TEST_F(HudTest, ANumberFadesInFliesOffThenFadesOutShrinking) {
    auto& car = Car("Bot");
    host.Step(10);
    car.TakeHit(Damage(12));
    auto numbers = host.world().FindObjectsOfType<CarDamageView>();
    ASSERT_EQ(numbers.size(), 1u);
    CarDamageView& view = *numbers[0];
    const engine::ui::Text& label = *view.numberText;
    const engine::scene::Transform& flown = view.transform();
    ASSERT_FLOAT_EQ(view.fadeTime, 0.3f);
    ASSERT_FLOAT_EQ(view.flyTime, 0.5f);
    EXPECT_FLOAT_EQ(label.color.a, 0);

    host.Step(9);  // half the fade in: OutQuad(0.5) = 0.75
    EXPECT_NEAR(label.color.a, 0.75f, 1e-4f);
    // The fade in and the flight follow one another, so the number must not have moved at all
    // while it is still fading in.
    EXPECT_EQ(flown.localPosition(), glm::vec3(0));
    // The first 9 frames finish the 18 of the fade in, the other 15 are half of the 30 of the
    // flight.
    host.Step(9 + 15);  // half the flight
    EXPECT_FLOAT_EQ(label.color.a, 1);
    const glm::vec3 halfway = flown.localPosition();
    EXPECT_GT(glm::length(halfway), 0);
    EXPECT_FLOAT_EQ(halfway.z, 0);
    EXPECT_FLOAT_EQ(flown.localScale().x, 1);
    // 15 frames complete the flight and 9 are half of the fade out. By then OutQuad has covered
    // 0.75 of the change: alpha has gone from 1 to 0.25, and the scale from 1 to 1 - 0.1 * 0.75 =
    // 0.925.
    host.Step(15 + 9);  // half the fade out
    const glm::vec3 end = flown.localPosition();
    // At half the flight OutQuad(0.5) = 0.75 of the distance was covered, so dividing that
    // position by 0.75 predicts the end point. This also proves the path is straight, without
    // knowing its direction.
    EXPECT_NEAR(glm::length(end - halfway / 0.75f), 0, 1e-3f) << "three quarters of the way at half the flight";
    EXPECT_LE(glm::length(end), view.flyDistance + 1e-3f);
    EXPECT_NEAR(label.color.a, 0.25f, 1e-4f);
    EXPECT_NEAR(flown.localScale().x, 0.925f, 1e-4f);
    EXPECT_EQ(pool().NumActive(), 1);
    // 57 frames have passed since the hit; 8 more make 65, the last frame before the end at 66.
    host.Step(8);
    EXPECT_TRUE(view.IsFlying()) << "a frame before its end";
    EXPECT_EQ(pool().NumActive(), 1);
    host.Step();
    EXPECT_FALSE(view.IsFlying());
    EXPECT_EQ(pool().NumActive(), 0);
}

// The path of every hit that takes health: a number from the pool, its flight, its return. The
// home window's falling stars, made and dropped as they fall, are switched off (and those
// falling left to land).
TEST_F(HudTest, NumbersShownOnceThePoolIsWarmAllocateNothing) {
    for (auto* stars : host.world().FindObjectsOfType<StarsSpawner>()) stars->gameObject().SetActive(false);
    auto& car = Car("Bot");
    StepSeconds(10);
    // One round shows two numbers at once and steps 70 frames, past the 66 of their life, so both
    // are back in the pool before the next round.
    auto hits = [&] {
        car.TakeHit(Damage(5));
        car.TakeHit(Damage(7));
        host.Step(70);
    };
    // The first round stays outside the measurement, so anything allocated once on first use is
    // already there when counting starts.
    hits();

    // The count is read inside the block and compared outside it, which keeps whatever the test
    // macros allocate out of the result.
    long allocations = 0;
    {
        gb::test::AllocationCounter counter;
        for (int i = 0; i < 3; ++i) hits();
        allocations = counter.count();
    }

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(pool().NumActive(), 0);
    // Four rounds of 5 + 7 take 48 health. The car has to outlive them, or the later hits would
    // not have been hits on a living car.
    EXPECT_FALSE(car.IsDead());
}

TEST_F(HudTest, ABusyBattleGrowsThePoolAndKeepsAtMostItsMaximum) {
    std::vector<combat::Entity*> cars;
    for (int i = 0; i < 110; ++i) cars.push_back(&Car("Car" + std::to_string(i)));
    host.Step(10);
    // All 110 hits land without a frame between them, so no number can return in time to be used
    // twice and the pool has to hand out 110.
    for (auto* car : cars) car->TakeHit(Damage(5));
    EXPECT_EQ(pool().NumActive(), 110);
    StepSeconds(1.5f);
    EXPECT_EQ(pool().NumActive(), 0);
    // Every number handed out is kept for reuse, which the pool can do as long as 110 is within
    // its maximum.
    EXPECT_EQ(pool().NumInactive(), 110);
    EXPECT_LE(pool().NumInactive(), CarDamageViewPool::kMaxSize);
}

TEST_F(HudTest, TheHealthBarShowsOnAHitAndFadesAfterwards) {
    ASSERT_TRUE(Tap("CraftingWindow/Start"));
    host.Step(3);
    const auto cars = app().Resolve<spawning::ICharacterViewsProvider>().Characters();
    // Finds the bar that follows this very car by comparing addresses, and gives null when there
    // is none; callers must check before use.
    auto barOf = [&](const combat::Entity& car) -> SizeDeltaProgressBar* {
        for (auto* bar : host.world().FindObjectsOfType<SizeDeltaProgressBar>())
            if (bar->entity.get() == &car) return bar;
        return nullptr;
    };
    for (auto* spawned : cars) {
        auto* bar = barOf(spawned->Entity());
        ASSERT_NE(bar, nullptr) << "one bar per spawned car";
        EXPECT_FLOAT_EQ(bar->canvasGroup->alpha, 0) << "hidden until hit";
    }
    // The spawned cars fight once the countdown is over and hit each other whenever their battle
    // (not seeded here) has them meet: the times are measured on a car of the battle that no
    // other car can reach.
    combat::Entity& car = Car("Bystander");
    // The bar is not made by Car(); it has to appear by itself within these ten frames, before it
    // can be looked up.
    host.Step(10);
    SizeDeltaProgressBar* shown = barOf(car);
    ASSERT_NE(shown, nullptr);
    SizeDeltaProgressBar& bar = *shown;
    EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 0) << "hidden until hit";
    // A quarter of the health leaves the car alive for the second hit at the end of the test.
    const int damage = car.MaxHealth() / 4;
    car.TakeHit(Damage(damage));
    EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 1);
    // The fill's size delta is its width relative to the body, so lost health makes it negative:
    // with a quarter of the health gone it is -0.25 times the body's width.
    EXPECT_FLOAT_EQ(bar.fillTransform->sizeDelta.x,
                    -static_cast<float>(damage) / static_cast<float>(car.MaxHealth()) * bar.body->sizeDelta.x)
        << "shrinks from the right";
    // The three waits add up to 3.7 seconds after the hit: fully shown at 2.5, partly faded at
    // 3.25, gone at 3.7. The middle check needs to fall inside the fade, so a change of the bar's
    // timing means moving these waits.
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 1) << "still shown 2.5 s after the hit";
    StepSeconds(0.75f);
    EXPECT_GT(bar.canvasGroup->alpha, 0) << "fading out";
    EXPECT_LT(bar.canvasGroup->alpha, 1) << "fading out";
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 0) << "gone a while after the hit";
    car.TakeHit(Damage(damage));
    EXPECT_FLOAT_EQ(bar.canvasGroup->alpha, 1) << "shown again by the next hit";
}

// The player's car left alone: the level is won and its window ranks the player first, then the
// bots, the last to die first.
TEST_F(HudTest, TheLeaderboardListsTheRankingBestFirstAndMarksThePlayer) {
    ASSERT_TRUE(Tap("CraftingWindow/Start"));
    StepSeconds(3.5f);  // past the countdown
    auto& views = app().Resolve<spawning::ICharacterViewsProvider>();
    Names expected{views.Player()->Character()->Name()};
    for (cars::BotView* bot : views.Bots()) {
        // Ten times the maximum health kills in one hit, whatever the car's health is.
        bot->Entity().TakeHit(Damage(bot->Entity().MaxHealth() * 10));
        // Each bot is inserted right behind the player, pushing the earlier dead down: after A, B
        // and C have died in that order, the list reads player, C, B, A.
        expected.insert(expected.begin() + 1, bot->Character()->Name());
        // A frame between the hits keeps the deaths apart, so their order is definite.
        host.Step();
    }
    StepSeconds(3);

    auto* board = host.world().FindObjectOfType<LeaderboardView>();
    ASSERT_NE(board, nullptr);
    Names names;
    // Rows without a character stay in the board's list but are inactive, and must not add their
    // leftover text to the names.
    for (auto& row : board->leaderboardPlaces)
        if (row->gameObject().activeSelf()) names.push_back(row->nameLabel->GetText());
    EXPECT_EQ(names, expected) << "the fifth row is hidden";
    EXPECT_EQ(board->leaderboardPlaces[0]->nameLabel->color, board->playerScheme.name);
    EXPECT_EQ(board->leaderboardPlaces[1]->nameLabel->color, board->botScheme.name);
}

// Builds a board by hand with five rows of width 800 and ranks three characters, the player
// second. The player's row grows by 150 to 950, the bot above keeps its width, and the two rows
// without a character are hidden.
TEST(LeaderboardRowsTest, ThePlayerBelowTheTopGetsTheExtraWidth) {
    gb::test::HeadlessEngine host;
    host.world().CreateScene("Board");
    auto& board = host.world().CreateGameObject("Board").AddComponent<LeaderboardView>();
    for (int i = 0; i < 5; ++i) {
        auto& row = host.world().CreateGameObject("Row").AddComponent<LeaderboardPlace>();
        auto& back = host.world().CreateGameObject("Back").AddComponent<engine::ui::RectTransform>();
        back.sizeDelta = {800, 90};
        row.background = &back;
        board.leaderboardPlaces.emplace_back(&row);
    }
    auto player = std::make_shared<combat::Character>(0, "You", true);
    auto bot = std::make_shared<combat::Character>(1, "Bot");
    board.Show({bot, player, bot});
    EXPECT_FLOAT_EQ(board.leaderboardPlaces[1]->background->sizeDelta.x, 950);
    EXPECT_FLOAT_EQ(board.leaderboardPlaces[0]->background->sizeDelta.x, 800);
    EXPECT_FALSE(board.leaderboardPlaces[3]->gameObject().activeSelf());
    EXPECT_FALSE(board.leaderboardPlaces[4]->gameObject().activeSelf());

    // A second board with a single row reuses the first row object of the other board, to rank the
    // player at the top.
    LeaderboardView& first = host.world().CreateGameObject("Board").AddComponent<LeaderboardView>();
    first.leaderboardPlaces = {board.leaderboardPlaces[0]};
    // Sets the starting width explicitly, so the check below does not depend on what the earlier
    // Show() left in the shared row.
    board.leaderboardPlaces[0]->background->sizeDelta.x = 800;
    first.Show({player});
    EXPECT_FLOAT_EQ(board.leaderboardPlaces[0]->background->sizeDelta.x, 800) << "the winner's row stays as it is";
}

TEST(SafeAreaTest, TheBottomInsetIsKeptToFortyPixels) {
    const glm::vec2 screen(1000, 2000);
    // The rectangle is x, y, width, height in pixels from the bottom left, and the anchors are
    // fractions of the screen. The bottom inset of 100 is cut to 40, so min.y is 40 / 2000 = 0.02,
    // while the top stays at (100 + 1800) / 2000 = 0.95.
    auto [min, max] = SafeAreaScaler::Anchors({0, 100, 1000, 1800}, screen);
    EXPECT_FLOAT_EQ(min.y * screen.y, 40) << "the panel grows 60 pixels downwards";
    EXPECT_FLOAT_EQ(max.y * screen.y, 1900);
    auto [fullMin, fullMax] = SafeAreaScaler::Anchors({0, 0, 1000, 2000}, screen);
    EXPECT_EQ(fullMin, glm::vec2(0));
    EXPECT_EQ(fullMax, glm::vec2(1));
    // Insets on all sides: 30 / 1000 = 0.03 on the left, (30 + 940) / 1000 = 0.97 on the right.
    // The bottom inset of 20 is below the limit of 40 and passes unchanged as 20 / 2000 = 0.01.
    auto [notchMin, notchMax] = SafeAreaScaler::Anchors({30, 20, 940, 1900}, screen);
    EXPECT_FLOAT_EQ(notchMin.x, 0.03f);
    EXPECT_FLOAT_EQ(notchMin.y, 0.01f) << "a small inset stays";
    EXPECT_FLOAT_EQ(notchMax.x, 0.97f);
}

TEST(SmallWidgetsTest, TheLoadingLabelCyclesItsDotsWithoutChangingWidth) {
    gb::test::HeadlessEngine host;
    host.world().CreateScene("Loading");
    auto& object = host.world().CreateGameObject("Label");
    // Kept inactive until loadingText is set, so the animation does not wake without its label.
    object.SetActive(false);
    auto& label = object.AddComponent<engine::ui::Text>();
    label.text = "Loading";
    object.AddComponent<LoadingAnimation>().loadingText = &label;
    object.SetActive(true);
    const std::string hidden = LoadingAnimation::kInvisibleDot;
    Names seen{label.GetText()};
    // The label changes every 30 frames. Starting 15 frames off puts the readings at frames 45,
    // 75, 105 and 135, midway between two changes, where a shift of a frame cannot alter them.
    host.Step(15);  // read between the ticks
    for (int i = 0; i < 4; ++i) {
        host.Step(30);
        seen.push_back(label.GetText());
    }
    // A dot not yet shown is replaced by an invisible one, so each text takes up two dots' width.
    // The cycle is none, one, two and back to none.
    EXPECT_EQ(seen, (Names{"Loading" + hidden + hidden, "Loading" + hidden + hidden, "Loading." + hidden, "Loading..",
                           "Loading" + hidden + hidden}));
}

TEST(SmallWidgetsTest, AFormatThatDoesNotFitItsValueIsAnErrorAndShowsTheValue) {
    engine::core::LogCapture log;
    EXPECT_EQ(FormattedLabel::Apply("Level {0}", "3"), "Level 3");
    // Index 1 asks for a second value, and the next format never closes its brace. Both fall back
    // to the bare value and log one error each, which makes the two counted below.
    EXPECT_EQ(FormattedLabel::Apply("Level {1}", "3"), "3");
    EXPECT_EQ(FormattedLabel::Apply("Level {0", "3"), "3");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.ContainsPart("The label format \"Level {1}\" does not fit one value"));
}

TEST_F(HudTest, AMissingIconIsAnErrorAndShowsTheNullIcon) {
    auto& object = host.world().CreateGameObject("Placeholder");
    auto& view = object.AddComponent<IconView>();
    view.Show("Ui/Icons/Shapes/Dragon");
    EXPECT_TRUE(host.log.Contains("The icon Ui/Icons/Shapes/Dragon is missing"));
    EXPECT_EQ(view.Shown(), "Ui/Icons/Shapes/Unknown");
    view.Show("Ui/Icons/Shapes/Frog");
    // The replaced icon may need the end of a frame to go, so the children are counted after one
    // step.
    host.Step();
    EXPECT_EQ(view.Shown(), "Ui/Icons/Shapes/Frog");
    EXPECT_EQ(object.transform().children().size(), 1u) << "one icon at a time";
}

}  // namespace
}  // namespace gb::ui::testing
