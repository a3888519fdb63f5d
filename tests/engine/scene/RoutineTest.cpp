/*
 * Runs coroutines owned by a component and checks on which frame each part of them is reached and
 * that their frames are freed. A case writes a routine as a lambda, hands it to StartRoutine,
 * steps the engine and compares `steps`, whose entries carry the frame number, such as "second@1".
 * A FrameLocal inside a routine lives as long as its coroutine frame, so the shared count shows
 * whether an ended or stopped routine was really destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneFixture.h"
#include "support/AllocationCounter.h"

namespace gb::engine::scene::testing {
namespace {

// Counts how many routine frames still hold one: frames must be destroyed when a
// routine ends or is stopped, or their locals leak.
struct FrameLocal {
    static inline int alive = 0;
    FrameLocal() { ++alive; }
    ~FrameLocal() { --alive; }
};

class RoutineTest : public SceneTest {
protected:
    RoutineTest() { FrameLocal::alive = 0; }
    // Runs before the engine in the base class is torn down, so a routine holding a FrameLocal
    // must have ended by itself or been stopped by then; the world's own clean-up comes too late
    // to count.
    ~RoutineTest() override { EXPECT_EQ(FrameLocal::alive, 0); }

    Probe& owner = world().CreateGameObject("Owner").AddComponent<Probe>("owner");
    std::vector<std::string> steps;
    // The frame on which each step was reached.
    void Note(const std::string& step) { steps.push_back(step + "@" + std::to_string(host.frame())); }
};

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenResumesOncePerFrame) {
    // The lambda is kept in a named variable because its captures live in the lambda object, not
    // in the coroutine frame. A temporary lambda would be gone when the routine resumes.
    auto routine = [this]() -> Routine {
        FrameLocal local;
        Note("start");
        co_await NextFrame{};
        Note("second");
        co_await NextFrame{};
        Note("end");
    };
    owner.StartRoutine(routine());
    // No frame has been stepped, so the part up to the first wait ran inside StartRoutine.
    EXPECT_EQ(steps, std::vector<std::string>{"start@0"});
    EXPECT_EQ(FrameLocal::alive, 1);
    host.Step(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"start@0", "second@1", "end@2"}));
    EXPECT_EQ(FrameLocal::alive, 0);
    EXPECT_EQ(world().routineCount(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    host.clock().SetTimeScale(0.5f);
    auto game = [this]() -> Routine {
        co_await Seconds{0.1f};  // 0.2 s of real time at half speed
        Note("game");
    };
    auto real = [this]() -> Routine {
        co_await RealSeconds{0.1f};
        Note("real");
    };
    owner.StartRoutine(game());
    owner.StartRoutine(real());
    host.Step(20);
    // Frame lengths of 1/60 s add up with rounding, so a wait may end one frame late.
    ASSERT_EQ(steps.size(), 2u);
    // 0.1 s is 6 frames of 1/60 s; the game-time wait takes twice that at half speed, so 12.
    EXPECT_THAT(steps[0], ::testing::AnyOf("real@6", "real@7"));
    EXPECT_THAT(steps[1], ::testing::AnyOf("game@12", "game@13"));
}

TEST_F(RoutineTest, ConditionWaits) {
    bool open = false;
    int busy = 2;
    auto routine = [&]() -> Routine {
        co_await Until{[&] { return open; }};
        Note("opened");
        // The condition changes its own state. It is first asked on the frame after "opened":
        // frame 5 lowers busy from 2 to 1 and waits on, frame 6 lowers it to 0 and ends the wait.
        co_await While{[&] { return --busy > 0; }};
        Note("idle");
    };
    owner.StartRoutine(routine());
    host.Step(3);
    EXPECT_TRUE(steps.empty());
    open = true;
    host.Step(3);
    // `open` is set after frame 3, so frame 4 is the first to see it.
    EXPECT_EQ(steps, (std::vector<std::string>{"opened@4", "idle@6"}));
}

TEST_F(RoutineTest, WaitsForTasksAndSceneOperations) {
    async::TaskCompletionSource<int> source;
    auto task = source.GetTask();
    auto routine = [&]() -> Routine {
        co_await task;
        Note("task");
        co_await world().UnloadSceneAsync("Main");
        Note("unloaded");
    };
    // The routine unloads the very scene the fixture's owner lives in and would die with that
    // owner, so it gets one that outlives the scene.
    Probe& persistentOwner = world().CreateGameObject("Keeper").AddComponent<Probe>("keeper");
    world().DontDestroyOnLoad(persistentOwner.gameObject());
    persistentOwner.StartRoutine(routine());
    host.Step(2);
    EXPECT_TRUE(steps.empty());
    // Setting the result does not resume the routine on the spot; it goes on during the next step,
    // hence "task@3" and not "task@2".
    source.SetResult(5);
    host.Step(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"task@3", "unloaded@4"}));
    EXPECT_EQ(world().GetSceneByName("Main"), nullptr);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    auto child = [this]() -> Routine {
        FrameLocal local;
        Note("child start");
        co_await NextFrame{};
        co_await NextFrame{};
        Note("child end");
    };
    auto parent = [&]() -> Routine {
        Note("parent start");
        co_await child();
        Note("parent end");
    };
    owner.StartRoutine(parent());
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start@0", "child start@0"}));
    host.Step(4);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[2], "child end@2");
    // The parent resumes in the same frame in which the child ends, so nesting costs no extra
    // frame.
    EXPECT_EQ(steps[3], "parent end@2");
}

TEST_F(RoutineTest, RoutinesDieWithTheirOwner) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> end;
    } cases[] = {
        {"disabled", [](Probe& p) { p.SetEnabled(false); }},
        {"object deactivated", [](Probe& p) { p.gameObject().SetActive(false); }},
        {"component destroyed", [](Probe& p) { p.gameObject().world().Destroy(p); }},
        {"object destroyed", [](Probe& p) { p.gameObject().world().Destroy(p.gameObject()); }},
        {"stopped by handle", [](Probe&) {}},
        {"all stopped", [](Probe& p) { p.StopAllRoutines(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe& probe = world().CreateGameObject(c.name).AddComponent<Probe>();
        bool resumed = false;
        auto routine = [&]() -> Routine {
            FrameLocal local;
            co_await NextFrame{};
            co_await NextFrame{};
            resumed = true;
        };
        auto handle = probe.StartRoutine(routine());
        // One frame takes the routine past its first wait and leaves it suspended at the second,
        // so it is ended halfway with its local still alive.
        host.Step();
        EXPECT_EQ(FrameLocal::alive, 1);
        c.end(probe);
        // The handle is not passed to the table's functions, so this entry does nothing there and
        // the stop is made here.
        if (std::string(c.name) == "stopped by handle") probe.StopRoutine(handle);
        host.Step(3);
        EXPECT_FALSE(resumed);
        EXPECT_EQ(FrameLocal::alive, 0);
        EXPECT_EQ(world().routineCount(), 0u);
    }
}

TEST_F(RoutineTest, ARoutineCanStopItselfOrDestroyItsOwner) {
    // Filled in only when StartRoutine returns. The routine may read it because it waits a frame
    // first.
    RoutineHandle self;
    auto stopper = [&]() -> Routine {
        FrameLocal local;
        co_await NextFrame{};
        owner.StopRoutine(self);
        Note("after stop");  // runs on to the next wait, as the routine is on the stack
        co_await NextFrame{};
        Note("never");
    };
    self = owner.StartRoutine(stopper());
    host.Step(3);
    EXPECT_EQ(steps, std::vector<std::string>{"after stop@1"});

    Probe& doomed = world().CreateGameObject("Doomed").AddComponent<Probe>("doomed");
    auto destroyer = [&]() -> Routine {
        FrameLocal local;
        co_await NextFrame{};
        // Destroys the owner from within the owner's routine, so the rest of this stretch runs
        // with the owner already destroyed.
        doomed.gameObject().world().DestroyImmediate(doomed.gameObject());
        Note("destroyed " + doomed.tag);  // the owner's memory lasts until the routine waits
        co_await NextFrame{};
        Note("never");
    };
    doomed.StartRoutine(destroyer());
    host.Step(3);
    EXPECT_EQ(steps.back(), "destroyed doomed@4");
    EXPECT_EQ(world().routineCount(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    auto routine = [&]() -> Routine {
        FrameLocal local;
        co_await NextFrame{};
        // Thrown after a wait, so it surfaces while the engine resumes the routine and not in the
        // StartRoutine call.
        throw FormatError("routine broke");
    };
    auto waiter = [&]() -> Routine {
        co_await routine();
        Note("parent goes on");
    };
    owner.StartRoutine(waiter());
    host.Step(3);
    EXPECT_TRUE(host.log.Contains("FormatError: routine broke"));
    // The error ends only the nested routine. It is not passed on to the waiting parent, which
    // resumes on the same frame as if the child had finished.
    EXPECT_EQ(steps, std::vector<std::string>{"parent goes on@1"});
    EXPECT_EQ(world().routineCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsAnError) {
    owner.gameObject().SetActive(false);
    auto routine = [&]() -> Routine {
        FrameLocal local;
        Note("ran");
        // Makes the lambda a coroutine although it never waits. Calling it runs none of its body,
        // so the refused start leaves `steps` empty.
        co_return;
    };
    EXPECT_FALSE(owner.StartRoutine(routine()));
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(host.log.Contains("Coroutine couldn't be started because the game object 'Owner' is inactive!"));
}

TEST_F(RoutineTest, RoutinesStillWaitingWhenTheWorldEndsAreFreed) {
    auto routine = [&]() -> Routine {
        FrameLocal local;
        co_await Until{[] { return false; }};
    };
    owner.StartRoutine(routine());
    EXPECT_EQ(FrameLocal::alive, 1);
    // Ends the engine early so that the count can be checked here. From this point `owner` and
    // `mainScene` refer to freed objects and must not be used.
    host.engine.reset();
    EXPECT_EQ(FrameLocal::alive, 0);
}

class QuietOwner : public Behaviour {};

// An attack's routine, started every few seconds per car: it waits a frame, a time and a nested
// routine, and ends; another is stopped while it waits (its owner deactivated). The owner is
// quiet, unlike the probe that notes its every call (switched off here).
TEST_F(RoutineTest, RoutinesStartedOnceWarmAllocateNothing) {
    owner.gameObject().SetActive(false);
    Behaviour& quiet = world().CreateGameObject("Quiet").AddComponent<QuietOwner>();
    auto nested = [this]() -> Routine {
        FrameLocal local;
        co_await NextFrame{};
        Note("nested");
    };
    auto attack = [&, this]() -> Routine {
        FrameLocal local;
        co_await NextFrame{};
        co_await Seconds{0.05f};
        co_await nested();
        Note("attack");
    };
    auto waiting = [&]() -> Routine {
        FrameLocal local;
        co_await Seconds{100};
    };
    // One round: the attack needs a frame, about 3 frames for 0.05 s, and one more for the nested
    // routine, well within the 10 stepped, while the 100 s wait is still pending.
    auto fight = [&] {
        steps.clear();
        quiet.StartRoutine(attack());
        quiet.StartRoutine(waiting());
        host.Step(10);
        quiet.gameObject().SetActive(false);  // stops the waiting one
        // Active again for the next round, as a routine cannot be started on an inactive object.
        quiet.gameObject().SetActive(true);
    };
    fight();  // warms the frame lists and the world's
    // clear() keeps the capacity, so after this the two notes of each round never make the vector
    // grow.
    steps.reserve(8);

    // Must come after the warm-up round and the reserve, whose allocations are not to be counted.
    gb::test::AllocationCounter allocations;
    for (int i = 0; i < 3; ++i) fight();

    EXPECT_EQ(allocations.count(), 0);
    // Each round clears the steps first, so these are the two notes of the last round only.
    EXPECT_EQ(steps.size(), 2u) << "the attack and its nested routine ran to their end";
    EXPECT_EQ(FrameLocal::alive, 0);
    host.Step();  // sweeps the stopped routine's entry
    EXPECT_EQ(world().routineCount(), 0u);
}

}  // namespace
}  // namespace gb::engine::scene::testing
