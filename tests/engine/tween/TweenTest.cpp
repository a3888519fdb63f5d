/*
 * Drives single tweens through their life on the headless engine: creation, delay, start, steps,
 * loops, end, and kill or replay. A tween is set up through chained calls, advanced by whole
 * frames, and then judged by the animated value, the state of its handle and the log of callbacks
 * with their frame numbers. Two states are kept apart throughout: ReachedEnd means that the end
 * value was reached, while IsCompleted is also true after a kill. Other tests cover selection by
 * target or id, time scale, destroyed objects, callbacks that change the running tweens, and
 * awaiting a tween from coroutines.
 */
#include <gmock/gmock.h>

#include "engine/async/Task.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace gb::engine::tween::testing {
namespace {

using ::testing::ElementsAre;

// Exists to give the coroutine test a component on which to start a routine.
struct Runner : scene::Behaviour {};

TEST_F(TweenTest, MovesAlongItsEaseAndCompletesOnceAtTheEnd) {
    transform.SetLocalPosition({0, 0, 0});
    Tween tween = Tweens::LocalMove(transform, {6, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(transform.localPosition().x, 0) << "nothing moves before the first tween stage";
    Seconds(0.5f);
    EXPECT_NEAR(transform.localPosition().x, 3, 1e-4);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 6);
    // Further frames would bring a second completion to light, if there were one.
    host.Step(5);
    EXPECT_THAT(events, ElementsAre("complete@60"));
    EXPECT_TRUE(tween.IsCompleted());
    EXPECT_TRUE(tween.ReachedEnd());
    EXPECT_FALSE(tween.IsActive()) << "a finished tween is killed unless told otherwise";
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, WaitsOutItsDelayAndReadsItsStartValueWhenItStarts) {
    Tween tween = Tweens::LocalMoveY(transform, 10, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note("start"));
    Seconds(0.25f);
    transform.SetLocalPosition({0, 4, 0});  // moved during the delay: the tween starts from here
    Seconds(0.25f);
    // The start is reported when the delay has run out, at 0.5 * 60 = frame 30, not when the tween
    // is made.
    EXPECT_THAT(events, ElementsAre("start@30"));
    EXPECT_FLOAT_EQ(transform.localPosition().y, 4);
    Seconds(0.25f);
    // Half of the way from 4, the value found at the start, to 10.
    EXPECT_NEAR(transform.localPosition().y, 7, 1e-4);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(transform.localPosition().y, 10);
}

TEST_F(TweenTest, FromShowsTheStartAtOnceAndEndsAtTheCurrentValue) {
    transform.SetLocalScale(glm::vec3(1));
    Tweens::Scale(transform, 1, 0.2f).From(glm::vec3(0.8f)).SetEase(Ease::OutBack);
    EXPECT_FLOAT_EQ(transform.localScale().x, 0.8f);
    Seconds(0.1f);
    // OutBack has already overshot at the midpoint, to about 0.8 + 0.2 * 1.088 = 1.018, so this
    // asks just for movement away from the start.
    EXPECT_GT(transform.localScale().x, 0.8f);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(transform.localScale().x, 1);

    transform.SetLocalPosition({2, 0, 0});
    // Without an argument the two ends swap: the given 5 becomes the start and the current 2 the
    // end.
    Tweens::LocalMoveX(transform, 5, 0.2f).From();
    EXPECT_FLOAT_EQ(transform.localPosition().x, 5);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 2);
}

TEST_F(TweenTest, RelativeTweensMoveByTheirAmount) {
    transform.SetLocalPosition({0, 3, 0});
    // The amount is added to the start value: 3 - 2 = 1. Taken as an absolute target it would end
    // at -2.
    Tweens::LocalMoveY(transform, -2, 0.2f).SetRelative();
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(transform.localPosition().y, 1);
}

TEST_F(TweenTest, FromAndRelativeRefuseTweensWithoutAValue) {
    // A delayed call animates nothing, so there is no start value to replace or to offset.
    Tween delayed = Tweens::DelayedCall(tweens, 1, [] {});
    EXPECT_THROW(delayed.From(), InvalidOperationError);
    EXPECT_THROW(delayed.SetRelative(), InvalidOperationError);
    Tween move = Tweens::LocalMove(transform, {1, 1, 1}, 1);
    EXPECT_THROW(move.From(1.0f), ArgumentError) << "a vector tween cannot start from a float";
    // A default-made handle refers to no tween, and setting it up throws instead of being ignored.
    EXPECT_THROW(Tween().SetEase(Ease::Linear), NullReferenceError);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float atHalfOfSecondLoop;
        float atEnd;
    };
    // The second loop runs 0 to 10 again for Restart, 10 back to 0 for Yoyo, and 10 on to 20 for
    // Incremental. Halfway through, that gives 5, 5 and 15.
    for (const Case& c :
         {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 0}, Case{LoopType::Incremental, 15, 20}}) {
        SCOPED_TRACE(EnumToString(c.type));
        transform.SetLocalPosition({0, 0, 0});
        int steps = 0;
        Tween tween =
            Tweens::LocalMoveX(transform, 10, 0.5f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&steps] {
                ++steps;
            });
        // One and a half loops of 0.5 s, so a single step has been completed.
        Seconds(0.75f);
        EXPECT_NEAR(transform.localPosition().x, c.atHalfOfSecondLoop, 1e-3);
        EXPECT_EQ(steps, 1);
        Seconds(0.25f);
        EXPECT_NEAR(transform.localPosition().x, c.atEnd, 1e-3);
        EXPECT_EQ(steps, 2);
        EXPECT_TRUE(tween.ReachedEnd());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteOnTheirOwnAndCompleteAtTheEndOfTheLoop) {
    Tween tween = Tweens::LocalMoveX(transform, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 10.25 s is 20.5 loops, the middle of the 21st.
    Seconds(10.25f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(transform.localPosition().x, 0.5f, 1e-3);
    tween.Complete();  // the 21st loop goes out, so it ends at the far end
    EXPECT_TRUE(tween.ReachedEnd());
    EXPECT_NEAR(transform.localPosition().x, 1, 1e-5);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    transform.SetLocalPosition({0, 0, 0});
    Tween stopped = Tweens::LocalMoveX(transform, 10, 1)
                        .SetEase(Ease::Linear)
                        .OnComplete(Note("complete A"))
                        .OnKill(Note("kill A"));
    scene::GameObject& other = host.world().CreateGameObject("Other");
    Tween finished = Tweens::LocalMoveX(other.transform(), 10, 1).OnComplete(Note("complete B")).OnKill(Note("kill B"));
    Seconds(0.5f);
    stopped.Kill();
    // Completing comes first, so the complete callback runs before the kill callback. The plain
    // kill of the other tween skips its complete callback.
    finished.Kill(true);
    EXPECT_NEAR(transform.localPosition().x, 5, 1e-3);
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 10);
    EXPECT_THAT(events, ElementsAre("kill A@30", "complete B@30", "kill B@30"));
    EXPECT_TRUE(stopped.IsCompleted()) << "a killed tween no longer holds anyone up";
    // Tells a kill apart from a real finish, which IsCompleted alone can't do.
    EXPECT_FALSE(stopped.ReachedEnd());
    Seconds(1);
    EXPECT_NEAR(transform.localPosition().x, 5, 1e-3);
    stopped.Kill(true);  // dead tweens ignore further control
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTest, TargetsAndIdsSelectTweensToKillCompleteAndAskAbout) {
    auto& group = object.AddComponent<ui::CanvasGroup>();
    // No target is set here: moves and scales register under their transform, and the fade under
    // its group.
    Tweens::LocalMoveX(transform, 1, 1);
    Tweens::Scale(transform, 2, 1);
    Tweens::Fade(group, 0, 1);
    // Has no object to be found by, so the id is the way to reach it. A null setter is accepted;
    // the tween then just runs its time.
    Tween named = Tweens::Float(tweens, 0, 1, 1, nullptr).SetId("counter");
    EXPECT_TRUE(Tweens::IsTweening(&transform));
    EXPECT_TRUE(Tweens::IsTweening(&group));
    EXPECT_TRUE(Tweens::IsTweeningById(tweens, "counter"));
    EXPECT_FALSE(Tweens::IsTweeningById(tweens, "other"));

    // Returns how many tweens were hit, here the move and the scale. The fade stays, although its
    // group sits on the same object.
    EXPECT_EQ(Tweens::Kill(&transform), 2);
    EXPECT_FALSE(Tweens::IsTweening(&transform));
    EXPECT_TRUE(Tweens::IsTweening(&group));
    // Completed tweens are also killed by default, which is why none is active at the end.
    EXPECT_EQ(Tweens::Complete(&group), 1);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_EQ(Tweens::KillById(tweens, "counter", true), 1);
    EXPECT_TRUE(named.ReachedEnd());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, RealTimeTweensAndDelayedCallsRunWhileTheTimeScaleIsZero) {
    host.clock().SetTimeScale(0);
    scene::GameObject& other = host.world().CreateGameObject("Other");
    Tweens::LocalMoveX(transform, 1, 0.5f);
    Tweens::LocalMoveX(other.transform(), 1, 0.5f).SetIgnoreTimeScale();
    // Delayed calls run on real time unless the last argument is false.
    Tweens::DelayedCall(tweens, 0.25f, Note("real call"));
    Tweens::DelayedCall(tweens, 0.25f, Note("game call"), false);
    Seconds(1);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 0) << "game time stands still";
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 1);
    EXPECT_THAT(events, ElementsAre("real call@15"));
    host.clock().SetTimeScale(2);
    // At double speed the 0.25 s of game time need 7.5 frames. The eighth frame after frame 60 is
    // the first to reach them, hence 68.
    Seconds(0.125f);
    EXPECT_THAT(events, ElementsAre("real call@15", "game call@68"));
}

TEST_F(TweenTest, ATweenOfADestroyedObjectDiesQuietly) {
    scene::GameObject& doomed = host.world().CreateGameObject("Doomed");
    Tween tween = Tweens::Scale(doomed.transform(), 3, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Seconds(0.25f);
    // The tween's target is gone, so neither the complete nor the kill callback runs, but the
    // handle can still be asked for its state.
    host.world().Destroy(doomed);
    Seconds(1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsCompleted());
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensWhileTweensPlay) {
    scene::GameObject& other = host.world().CreateGameObject("Other");
    // Declared outside the callback so that the handle to the tween started there outlives it.
    Tween second;
    // The callback runs while tweens are being updated, and both removes a tween and adds one. The
    // manager's update has to survive its list changing under it.
    Tweens::LocalMoveX(transform, 1, 0.1f).OnComplete([&] {
        Tweens::Kill(&other.transform());
        second = Tweens::LocalMoveY(transform, 1, 0.1f).OnComplete(Note("second"));
    });
    Tweens::LocalMoveX(other.transform(), 5, 1);
    Seconds(0.1f);
    EXPECT_FALSE(Tweens::IsTweening(&other.transform()));
    Seconds(0.1f);
    // The first tween ends on frame 6, and the one started there takes another 6 frames.
    EXPECT_THAT(events, ElementsAre("second@12"));
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndKillsOnlyItsTween) {
    // Throws from the setter, partway through the tween. The tween that failed is killed, and the
    // one updated alongside it must still reach its end.
    Tween failing = Tweens::Float(tweens, 0, 1, 0.1f, [](float v) {
        if (v > 0.5f) throw InvalidOperationError("bad step");
    });
    Tween healthy = Tweens::LocalMoveX(transform, 1, 0.2f);
    Seconds(0.2f);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(healthy.ReachedEnd());
    EXPECT_TRUE(host.log.ContainsPart("bad step"));
}

TEST_F(TweenTest, PunchesAndShakesWobbleAndReturnExactlyToTheStart) {
    transform.SetLocalScale(glm::vec3(1));
    transform.SetLocalEulerAngles({0, 30, 0});
    const glm::quat rotation = transform.localRotation();
    // The expected scales follow a sine that fades with the time left: at a quarter the sine is 1
    // and 0.75 remains, at three quarters it is -1 and 0.25 remains.
    Tweens::PunchScale(transform, glm::vec3(0.2f), 0.8f, 1, 1);
    Tweens::ShakeRotation(transform, 0.8f, glm::vec3(0, 0, 20));
    Seconds(0.2f);  // a quarter of the one vibration: the top of the swing
    EXPECT_NEAR(transform.localScale().x, 1 + 0.2f * 0.75f, 1e-3);
    EXPECT_NE(transform.localRotation(), rotation);
    Seconds(0.4f);  // three quarters: swung back past the start
    EXPECT_NEAR(transform.localScale().x, 1 - 0.2f * 0.25f, 1e-3);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(transform.localScale().x, 1);
    // The rotation must come back to its start too, with no remainder of the shake left in it.
    EXPECT_FLOAT_EQ(transform.localRotation().x, rotation.x);
    EXPECT_FLOAT_EQ(transform.localRotation().w, rotation.w);
}

TEST_F(TweenTest, RewindAndRestartReplayFromTheStart) {
    transform.SetLocalPosition({0, 0, 0});
    // Without turning auto-kill off, the tween would be dead after its first end and couldn't be
    // rewound.
    Tween tween =
        Tweens::LocalMoveX(transform, 4, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Note("end"));
    Seconds(0.5f);
    EXPECT_TRUE(tween.ReachedEnd());
    EXPECT_TRUE(tween.IsActive());
    tween.Rewind();
    EXPECT_FLOAT_EQ(transform.localPosition().x, 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(transform.localPosition().x, 0) << "a rewound tween waits, paused";
    tween.Restart();
    Seconds(0.25f);
    EXPECT_NEAR(transform.localPosition().x, 2, 1e-3);
    Seconds(0.25f);
    // 30 frames of play, 30 paused after the rewind and 30 of replay put the second end on frame
    // 90.
    EXPECT_THAT(events, ElementsAre("end@30", "end@90"));
    // Auto-kill is off, so the tween has to be ended by hand.
    tween.Kill();
}

TEST_F(TweenTest, RoutinesAndTasksAwaitATweenUntilItEndsOrIsKilled) {
    auto& runner = object.AddComponent<Runner>();
    Tween first = Tweens::LocalMoveX(transform, 1, 0.5f);
    // The tween, log and host are passed as parameters, not captured. A coroutine keeps its
    // parameters in its own frame, while captures live in the lambda object, a temporary that is
    // gone before the coroutine resumes.
    runner.StartRoutine([](Tween tween, std::vector<std::string>& log, test::HeadlessEngine& host) -> scene::Routine {
        co_await tween;
        log.push_back("routine@" + std::to_string(host.frame()));
    }(first, events, host));

    // Lasts far longer than the test runs, so it is the kill that releases the task.
    Tween second = Tweens::LocalMoveY(transform, 1, 5);
    auto task = [](Tween tween, std::vector<std::string>& log, test::HeadlessEngine& host) -> async::Task<void> {
        co_await tween;
        log.push_back("task@" + std::to_string(host.frame()));
    }(second, events, host);
    Seconds(1);
    second.Kill();
    host.Step();
    // The tween ends on frame 30 and the routine goes on one frame later. The task's entry carries
    // frame 60, the frame on which its tween was killed.
    EXPECT_THAT(events, ElementsAre("routine@31", "task@60"));
    EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
}  // namespace gb::engine::tween::testing
