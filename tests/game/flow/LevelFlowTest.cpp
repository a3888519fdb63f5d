/*
 * Runs the whole game headless and checks the order in which a level is prepared, started, won,
 * failed and restarted. The fixture boots the game and steps it until it reports that it has
 * started; the tests then fire signals on the application's bus or press debug buttons.
 * Subscribers note what they see at that moment, often with the level number or arena, so one list
 * of strings proves both the order and the state. Some effects must happen inside Fire itself and
 * others need stepped frames, so where Step is called is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/World.h"
#include "game/Gearbrawl.h"
#include "game/arena/PrefabArea.h"
#include "game/arena/PrefabLevelParent.h"
#include "game/debug/DebugPanel.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ILevelStateProvider.h"
#include "game/levels/LevelBasedConfigs.h"
#include "game/levels/LevelReadyToStart.h"
#include "game/signals/ILevelEnding.h"
#include "game/signals/LevelCompleted.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelRestarting.h"
#include "game/signals/LevelStarted.h"
#include "game/signals/SkippingHome.h"
#include "game/signals/SwitchingToGame.h"
#include "game/signals/SwitchingToHome.h"
#include "game/signals/TrackLevelCompliting.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"
#include "game/wallet/TransactionCompleted.h"
#include "support/HeadlessEngine.h"

namespace gb::flow::test {
namespace {

using engine::core::LogLevel;
using Lines = std::vector<std::string>;

// The real game, started up headless into the game scene; signals are fired as the windows and
// the debug tools would.
class LevelFlowTest : public ::testing::Test {
protected:
    // The loop gives up after 300 frames without failing, so a game that never starts shows up in
    // the first test's assertion on Started.
    LevelFlowTest() {
        Gearbrawl::Boot(*host.engine);
        for (int i = 0; i < 300 && !Started(); ++i) host.Step();
    }

    // Early frames may have no application container or no awaiter yet; both count as not started,
    // which lets the constructor call this from the first step on.
    bool Started() {
        auto* app = host.appContainer();
        auto* awaiter = app ? app->TryResolve<GameStartedAwaiter>() : nullptr;
        return awaiter && awaiter->gameStarted();
    }
    engine::di::Container& app() { return *host.appContainer(); }
    engine::di::SignalBus& bus() { return app().Resolve<engine::di::SignalBus>(); }
    levels::ILevelProvider& progress() { return app().Resolve<levels::ILevelProvider>(); }
    // Looked up on each call and dereferenced unchecked, so a level parent must exist: the last
    // test destroys it and must not call this afterwards.
    arena::PrefabLevelParent& levelParent() { return *host.world().FindObjectOfType<arena::PrefabLevelParent>(true); }
    // Appends the given text to events whenever the signal fires. Tests record after StartLevel
    // when the signals of the start should not appear in the list.
    template <class Signal>
    void Record(const std::string& what) {
        bus().Subscribe<Signal>([this, what] { events.push_back(what); });
    }
    // Plays the current level up to its fight.
    void StartLevel() {
        bus().Fire(SwitchingToGame{});
        host.Step();
    }

    gb::test::HeadlessEngine host;
    Lines events;
};

TEST_F(LevelFlowTest, TheGameStartsAtHomeWithTheFirstLevelReady) {
    ASSERT_TRUE(Started());
    EXPECT_EQ(progress().CurrentLevelNumber(), 1);
    EXPECT_EQ(levelParent().AreaInstance(), nullptr);
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
}

TEST_F(LevelFlowTest, StartingPreparesTheArenaAndStartsTheFightInTheSameFrame) {
    int startedIn = -1;
    bus().Subscribe<LevelStarted>([&] { startedIn = host.frame(); });
    const int firedIn = host.frame();

    // There is no Step between this and the checks: preparing the arena and starting the fight
    // have to finish within Fire.
    bus().Fire(SwitchingToGame{});

    EXPECT_EQ(startedIn, firedIn);
    ASSERT_NE(levelParent().AreaInstance(), nullptr);
    EXPECT_EQ(levelParent().AreaInstance()->areaId, "Area_Meadow");
    EXPECT_TRUE(host.log.Contains("<color=green>Loading level 1 with id: Tutorial_1, area: Area_Meadow </color>"));
}

TEST_F(LevelFlowTest, WinningCreditsTheCrystalThenAdvancesThenRemovesTheArenaThenGoesHome) {
    StartLevel();
    // The level number is read while the credit happens. "At level 1" therefore proves that the
    // reward came before the advance, which the final state could not show.
    bus().Subscribe<wallet::TransactionCompleted>([this](const wallet::TransactionCompleted& t) {
        events.push_back("credit " + t.Type->Name() + " (" + t.Transaction.Info + ") at level " +
                         std::to_string(progress().CurrentLevelNumber()));
    });
    // Reads level and arena at the moment of going home, so a single entry shows that the advance
    // and the removal were both done by then.
    bus().Subscribe<SwitchingToHome>([this] {
        events.push_back("home at level " + std::to_string(progress().CurrentLevelNumber()) +
                         (levelParent().AreaInstance() ? " with the arena" : " without the arena"));
    });

    bus().Fire(LevelCompleting{});
    host.Step(3);
    bus().Fire(LevelCompleted{});
    host.Step();

    EXPECT_EQ(events, (Lines{"credit Bat (Crystal) at level 1", "home at level 2 without the arena"}));
    EXPECT_EQ(levelParent().AreaInstance(), nullptr);
    auto& bat = app().Resolve<wallet::MoneyFactory>().TypeOf("Bat");
    // An amount of 1 means the win paid once, on top of an empty balance.
    EXPECT_EQ(app().Resolve<wallet::IWallet>().GetAmountOf(bat).value, 1);
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
}

TEST_F(LevelFlowTest, TheEndingListRunsOnceAfterTheCompletingListReachedItsWait) {
    StartLevel();
    Record<LevelCompleting>("completing");
    Record<ILevelEnding>("ending");
    Record<TrackLevelCompliting>("tracked");

    bus().Fire(LevelCompleting{});

    // The first two entries arrive inside Fire, before any frame is stepped. "tracked" lies behind
    // the wait and needs the steps below.
    EXPECT_EQ(events, (Lines{"completing", "ending"})) << "the completing list is still waiting";
    host.Step(150);
    EXPECT_EQ(events, (Lines{"completing", "ending", "tracked"}));
}

// The delay is 1.5 seconds of game time and the clock runs at half speed, so 1.5 / 0.5 = 3 real
// seconds must pass. A wait on real time would end after 1.5 and fail. The tolerance is two frames
// of a sixtieth of a second.
TEST_F(LevelFlowTest, TheCompletedDelayIsGameTime) {
    app().Resolve<levels::LevelBasedConfigs>().LevelSettings->LevelCompleteDelay = 1.5f;
    StartLevel();
    // The value -1 means not yet seen; it ends the loop below once replaced and tells a missing
    // signal from a late one.
    double trackedAt = -1;
    bus().Subscribe<TrackLevelCompliting>([&] { trackedAt = host.clock().realtimeSinceStartup(); });
    host.clock().SetTimeScale(0.5f);
    const double firedAt = host.clock().realtimeSinceStartup();

    bus().Fire(LevelCompleting{});
    for (int i = 0; i < 300 && trackedAt < 0; ++i) host.Step();

    ASSERT_GE(trackedAt, 0) << "the level-completed step never came";
    EXPECT_NEAR(trackedAt - firedAt, 3.0, 2.0 / 60);
}

TEST_F(LevelFlowTest, ARestartPreparesTheLevelTwiceAndRebuildsTheArenaOnlyOnce) {
    StartLevel();
    const arena::PrefabArea* fought = levelParent().AreaInstance();
    // The arenas are compared by address and not dereferenced, since the one that hosted the fight
    // is gone by the time of the checks.
    std::vector<const arena::PrefabArea*> prepared;
    bus().Subscribe<LevelReadyToStart>([&] { prepared.push_back(levelParent().AreaInstance()); });
    int skippedIn = -1;
    bus().Subscribe<SkippingHome>([&] { skippedIn = host.frame(); });
    const int restartedIn = host.frame();

    bus().Fire(LevelRestarting{});
    host.Step(3);

    // Home is skipped one frame after the restart was fired, not within the same call.
    EXPECT_EQ(skippedIn, restartedIn + 1);
    ASSERT_EQ(prepared.size(), 2u);
    EXPECT_NE(prepared[0], fought) << "the arena that hosted the fight was kept";
    EXPECT_EQ(prepared[1], prepared[0]) << "the second preparation rebuilt the arena again";
    EXPECT_EQ(progress().CurrentLevelNumber(), 1);
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
}

// The state follows the flow as the signals fire, even though the command lists that fire the
// nested signals subscribed before the tracker did.
TEST_F(LevelFlowTest, TheLevelStateFollowsStartFailAndRestartInTheOrderTheSignalsFire) {
    auto& state = app().Resolve<levels::ILevelStateProvider>();
    Lines changes;
    // The list is never cleared, so the second comparison covers the whole history: three changes
    // from the start, two from the failure, two preparations of two changes each and the final
    // start, ten in all.
    state.SubscribeLevelStateChanged(
        [&](levels::LevelState, levels::LevelState to) { changes.push_back(EnumToString(to)); });
    auto& panel = app().Resolve<debug::DebugPanel>();

    // Invoke's result is asserted so that a button that is not offered fails here and not later as
    // a puzzling list of states.
    ASSERT_TRUE(panel.Invoke("Start level"));
    host.Step(5);
    EXPECT_EQ(changes, (Lines{"Preparing", "Prepared", "Started"}));
    EXPECT_EQ(state.CurrentState(), levels::LevelState::Started);

    ASSERT_TRUE(panel.Invoke("Level fail"));
    host.Step(5);
    ASSERT_TRUE(panel.Invoke("Restart"));
    host.Step(5);

    // Skipping home prepares the level, then switching to the game prepares it again.
    EXPECT_EQ(changes, (Lines{"Preparing", "Prepared", "Started", "Failing", "Failed", "Preparing", "Prepared",
                              "Preparing", "Prepared", "Started"}));
    EXPECT_EQ(state.CurrentState(), levels::LevelState::Started) << "the retried attempt is under way";
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
}

TEST_F(LevelFlowTest, ALevelWhoseArenaCannotBeShownDoesNotStart) {
    // Without the level parent the arena has nowhere to go. It is destroyed at once, so it is
    // already gone when the signal fires.
    host.world().DestroyImmediate(levelParent().gameObject());
    Record<LevelStarted>("started");

    bus().Fire(SwitchingToGame{});
    host.Step(5);

    // The failed preparation ends the run of commands, so the start signal that would follow it
    // never fires, even with five more frames.
    EXPECT_EQ(events, Lines{});
    EXPECT_TRUE(host.log.ContainsPart("Error occurred while processing command for signal: PrepareLevel"));
}

}  // namespace
}  // namespace gb::flow::test
