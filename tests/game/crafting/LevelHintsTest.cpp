// The first level's hints in the real game: drag to steer, then let go to attack.
#include <gtest/gtest.h>

#include "engine/di/SignalBus.h"
#include "engine/input/ScriptedFinger.h"
#include "engine/scene/World.h"
#include "game/battle/Battle.h"
#include "game/levels/ILevelProvider.h"
#include "game/signals/LevelCompleting.h"
#include "game/tutorials/MovementHint.h"
#include "game/tutorials/ReleaseHint.h"

namespace gb::tutorials::test {
namespace {

using battle::test::Battle;

class LevelHintsTest : public ::testing::Test {
protected:
    LevelHintsTest() : game(Battle::AtHome{}) {}

    // Takes the first match in the scene and hands back a reference to an object the game's world
    // holds, so it must not be kept longer than `game`. The throw turns a missing hint into a
    // readable test failure, since calling front() on an empty result would be undefined
    // behaviour.
    template <class T>
    T& Find() {
        auto found = game.host.world().FindObjectsOfType<T>();
        if (found.empty()) throw std::runtime_error("no hint in the game scene");
        return *found.front();
    }
    float Alpha(Hint& hint) { return hint.canvasGroup->alpha; }

    Battle game;
};

TEST_F(LevelHintsTest, TheFirstLevelAsksForADragThenForARelease) {
    auto& move = Find<MovementHint>();
    auto& shoot = Find<ReleaseHint>();
    // The hint object exists before the level starts, but is fully transparent.
    EXPECT_EQ(Alpha(move), 0.f);
    game.StartLevel(3);
    game.Step(40);
    EXPECT_EQ(Alpha(move), 1.f);
    ASSERT_TRUE(move.IsWaiting());

    // The finger drives the engine's own pointer. The press at (270, 300) only sets the start
    // point. Moving to (330, 360), 60 units on both axes, is what counts as a drag.
    engine::input::ScriptedFinger finger(game.host.engine->pointer());
    finger.Press({270, 300});  // a press alone is no drag
    game.Step(10);
    EXPECT_TRUE(move.IsWaiting());
    finger.MoveTo({330, 360});
    game.Step(2);
    EXPECT_FALSE(move.IsWaiting());
    // The second hint has to wait until the first is gone, so it is still transparent just after
    // the drag.
    EXPECT_EQ(Alpha(shoot), 0.f);
    game.Step(100);  // a second later it fades out, and the next hint fades in
    EXPECT_EQ(Alpha(move), 0.f);
    game.Step(40);
    EXPECT_EQ(Alpha(shoot), 1.f);
    ASSERT_TRUE(shoot.IsWaiting());

    finger.Release();
    game.Step(2);
    EXPECT_FALSE(shoot.IsWaiting());
    game.Step(100);
    EXPECT_EQ(Alpha(shoot), 0.f);
}

TEST_F(LevelHintsTest, AHintStillUpWhenTheBattleEndsGoesAtOnce) {
    game.StartLevel(3);
    game.Step(40);
    auto& move = Find<MovementHint>();
    ASSERT_EQ(Alpha(move), 1.f);
    // Firing the signal directly ends the battle without playing it out. One step must then be
    // enough to clear the hint, where the drag test allows 100 steps for the fade.
    game.app().Resolve<engine::di::SignalBus>().Fire(flow::LevelCompleting{});
    game.Step();
    EXPECT_EQ(Alpha(move), 0.f);
    EXPECT_FALSE(move.IsWaiting());
    // In the drag test the release hint was fully up 140 steps after the drag, so 200 steps would
    // reveal one that still followed.
    game.Step(200);
    EXPECT_EQ(Alpha(Find<ReleaseHint>()), 0.f) << "no hint follows";
}

TEST_F(LevelHintsTest, LaterLevelsShowNoHint) {
    // The level is changed before the battle starts. The 60 steps below exceed the 40 after which
    // the first level's hint is fully visible.
    game.app().Resolve<levels::ILevelProvider>().MoveTo(2);
    game.StartLevel(3);
    game.Step(60);
    EXPECT_EQ(Alpha(Find<MovementHint>()), 0.f);
    EXPECT_FALSE(Find<MovementHint>().IsWaiting());
}

}  // namespace
}  // namespace gb::tutorials::test
