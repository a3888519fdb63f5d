// The level state taken from the level-flow signals, and the play and total time counters ticking
// on the headless engine's virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "LevelsTest.h"

namespace gb::levels::test {
namespace {

using Transition = std::pair<LevelState, LevelState>;
using FireSignal = std::function<void(gb::test::SavesApp&)>;

// Hides the signal's type behind one function type, so different signals can sit in one list. It
// fires a default-made signal, and it looks up the bus when called, so one entry works with
// whichever application it is given.
template <class TSignal>
FireSignal Firing() {
    return [](gb::test::SavesApp& app) { app.Get<engine::di::SignalBus>().Fire(TSignal{}); };
}

class LevelStateTest : public LevelsTest {
protected:
    // The tests subscribe and read the previous state on the concrete tracker; a different class
    // behind the interface would throw std::bad_cast here.
    LevelStateTracker& Tracker(gb::test::SavesApp& app) {
        return dynamic_cast<LevelStateTracker&>(app.Get<ILevelStateProvider>());
    }
    ITimeCounter& PlayTime(gb::test::SavesApp& app) { return app.Get<ITimeCounterController>().GamePlayTimeCounter(); }
    ITimeCounter& TotalTime(gb::test::SavesApp& app) { return app.Get<ITimeCounterController>().TotalTimeCounter(); }
    // The frames of `seconds` of real time on the virtual clock.
    void PlayFor(float seconds) { host.Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(LevelStateTest, ALevelsSignalsWalkItThroughItsStatesOnBothPaths) {
    auto app = Start();
    auto& tracker = Tracker(*app);
    std::vector<Transition> changes;
    // Subscribed before the first signal, so the record begins with the step out of None.
    tracker.SubscribeLevelStateChanged([&](LevelState from, LevelState to) { changes.emplace_back(from, to); });
    EXPECT_EQ(tracker.CurrentState(), LevelState::None);
    // PrepareLevel and LevelReadyToStart carry a level, so these two are fired with a real one;
    // the other signals here need no content.
    const Level level = app->Get<ILevelProvider>().CurrentLevel();

    // The first five signals take the level to Failed, the next five take a second attempt to
    // Completed. The second PrepareLevel arrives in Failed, so the walk starts again from there
    // without passing None.
    Fire(*app, flow::PrepareLevel{level});
    Fire(*app, flow::LevelReadyToStart{level});
    Fire<flow::LevelStarted>(*app);
    Fire<flow::LevelFailing>(*app);
    Fire<flow::LevelFailed>(*app);
    Fire(*app, flow::PrepareLevel{level});
    Fire(*app, flow::LevelReadyToStart{level});
    Fire<flow::LevelStarted>(*app);
    Fire<flow::LevelCompleting>(*app);
    Fire<flow::LevelCompleted>(*app);

    using S = LevelState;
    EXPECT_EQ(changes, (std::vector<Transition>{{S::None, S::Preparing},
                                                {S::Preparing, S::Prepared},
                                                {S::Prepared, S::Started},
                                                {S::Started, S::Failing},
                                                {S::Failing, S::Failed},
                                                {S::Failed, S::Preparing},
                                                {S::Preparing, S::Prepared},
                                                {S::Prepared, S::Started},
                                                {S::Started, S::Completing},
                                                {S::Completing, S::Completed}}));
    EXPECT_EQ(tracker.CurrentState(), LevelState::Completed);
    EXPECT_EQ(tracker.PreviousState(), LevelState::Completing);
}

// The tracker records the state it leaves even when the new one is equal. The second LevelStarted
// therefore turns the previous state from None into Started, while listeners hear only the first.
TEST_F(LevelStateTest, TakingTheSameStateAgainRaisesNothingButMovesThePreviousState) {
    auto app = Start();
    auto& tracker = Tracker(*app);
    int raised = 0;
    const auto id = tracker.SubscribeLevelStateChanged([&](LevelState, LevelState) { ++raised; });

    Fire<flow::LevelStarted>(*app);
    Fire<flow::LevelStarted>(*app);

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(tracker.CurrentState(), LevelState::Started);
    EXPECT_EQ(tracker.PreviousState(), LevelState::Started);

    tracker.UnsubscribeLevelStateChanged(id);
    tracker.UnsubscribeLevelStateChanged(id);  // leaving twice is harmless
    // The state does change here, so a count that stays at 1 shows that the listener is really
    // gone.
    Fire<flow::LevelCompleting>(*app);
    EXPECT_EQ(raised, 1);
}

TEST_F(LevelStateTest, TheOtherFlowSignalsLeaveTheStateAlone) {
    auto app = Start();
    auto& tracker = Tracker(*app);
    Fire<flow::LevelStarted>(*app);
    // Counting begins after LevelStarted, so the expected number is zero, and any change from
    // Started would show in both checks.
    int raised = 0;
    tracker.SubscribeLevelStateChanged([&](LevelState, LevelState) { ++raised; });

    // LevelRestarting and ProcessFail are in this list although they pause the play time: the
    // counter and the state follow different signals.
    for (const auto& fire :
         {Firing<flow::SwitchingToHome>(), Firing<flow::SkippingHome>(), Firing<flow::SwitchingToGame>(),
          Firing<flow::ProcessFail>(), Firing<flow::LevelRestarting>(), Firing<flow::TrackLevelCompliting>()})
        fire(*app);

    EXPECT_EQ(raised, 0);
    EXPECT_EQ(tracker.CurrentState(), LevelState::Started);
}

// Real time played is 20 + 15 + 7.5 = 42.5 seconds. The scaled clock sees 20 + 15 x 0.25 + 7.5 x 3
// = 46.25, so a counter fed with scaled time would miss by almost four seconds.
TEST_F(LevelStateTest, PlayTimeCountsRealTimeWhateverTheTimeScale) {
    auto app = Start();
    Fire<flow::LevelStarted>(*app);
    PlayFor(20);
    host.clock().SetTimeScale(0.25f);
    PlayFor(15);
    host.clock().SetTimeScale(3.f);
    PlayFor(7.5f);
    Fire<flow::LevelCompleting>(*app);
    // Read before the last two seconds, which would add six more at a scale of 3.
    const float gameTime = host.clock().time();
    // These two seconds come after the level began to end: the total time counts them (42.5 + 2 =
    // 44.5) and the play time must not. The extra 1/60 below is the frame that Start runs.
    PlayFor(2);

    EXPECT_NEAR(PlayTime(*app).Time(), 42.5f, 0.01f);
    EXPECT_TRUE(PlayTime(*app).IsPaused());
    EXPECT_NEAR(TotalTime(*app).Time(), 44.5f + 1.f / 60, 0.01f);  // from start-up, never paused
    EXPECT_NEAR(gameTime, 46.25f + 1.f / 60, 0.01f);               // meanwhile the scaled clock
}

TEST_F(LevelStateTest, PlayTimeStopsWhenALevelStartsEndingOrTheCarIsLostAndStartsAgainWithTheLevel) {
    struct Case {
        const char* signal;
        FireSignal fire;
    };
    for (const auto& c :
         {Case{"LevelCompleting", Firing<flow::LevelCompleting>()}, Case{"LevelFailing", Firing<flow::LevelFailing>()},
          Case{"LevelRestarting", Firing<flow::LevelRestarting>()}, Case{"ProcessFail", Firing<flow::ProcessFail>()}}) {
        // Each case gets a new application and with it new counters, while the host and its
        // virtual clock go on.
        auto app = Start();
        Fire<flow::LevelStarted>(*app);
        PlayFor(1);
        // One second is played before the signal and one after it, so a counter that missed the
        // signal would show 2.
        c.fire(*app);
        PlayFor(1);
        EXPECT_NEAR(PlayTime(*app).Time(), 1.f, 0.001f) << c.signal;
        EXPECT_TRUE(PlayTime(*app).IsPaused()) << c.signal;

        // LevelStarted resets as well as resumes: after half a second the counter shows 0.5, where
        // resuming alone would give 1.5.
        Fire<flow::LevelStarted>(*app);
        PlayFor(0.5f);
        EXPECT_NEAR(PlayTime(*app).Time(), 0.5f, 0.001f) << c.signal;
        EXPECT_FALSE(PlayTime(*app).IsPaused()) << c.signal;
    }
}

TEST_F(LevelStateTest, RestartingLeavesTheLevelStartedWhileItsPlayTimeWaits) {
    auto app = Start();
    Fire<flow::LevelStarted>(*app);
    PlayFor(3);
    Fire<flow::LevelRestarting>(*app);
    PlayFor(1);

    // The state cannot tell a waiting restart from play; only the paused counter shows the
    // difference.
    EXPECT_EQ(app->Get<ILevelStateProvider>().CurrentState(), LevelState::Started);
    EXPECT_TRUE(PlayTime(*app).IsPaused());
    EXPECT_NEAR(PlayTime(*app).Time(), 3.f, 0.001f);
    // A revive picks the play time up again where it stopped.
    PlayTime(*app).Resume();
    // Resume keeps the three seconds and adds one, unlike LevelStarted, which would begin again
    // from zero.
    PlayFor(1);
    EXPECT_NEAR(PlayTime(*app).Time(), 4.f, 0.001f);
}

TEST_F(LevelStateTest, EveryRequesterGetsItsOwnCounterThatTicksWhileItLives) {
    auto app = Start();
    // ITimeCounter is bound as transient, so each request makes a new counter, and none of them is
    // the play time that the controller holds.
    auto first = app->container.ResolveShared<ITimeCounter>();
    auto second = app->container.ResolveShared<ITimeCounter>();
    ASSERT_NE(first.get(), second.get());
    ASSERT_NE(first.get(), &PlayTime(*app));

    PlayFor(1);
    // Pausing one counter must leave the other running: after two seconds the first shows 2 and
    // the second 1.
    second->Pause();
    PlayFor(1);
    EXPECT_NEAR(first->Time(), 2.f, 0.001f);
    EXPECT_NEAR(second->Time(), 1.f, 0.001f);

    // The frames below run after this counter is released, so anything that still ticked it would
    // touch a destroyed object.
    first.reset();  // leaves the ticks; the others go on
    second->Init();
    PlayFor(1);
    EXPECT_NEAR(second->Time(), 1.f, 0.001f);
}

}  // namespace
}  // namespace gb::levels::test
