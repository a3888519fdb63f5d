/*
 * Checks when suspended work runs again, on a headless engine that the tests step frame by frame:
 * callbacks queued for the next frame, awaited delays, and routines tied to an owner. The
 * coroutines at the top report through raw pointers into the test's locals, so those locals have
 * to outlive the task. Journal entries carry the frame number, which lets one list prove both the
 * order and the frame. Each test gets its own engine from the fixture, and the parameterised
 * suites repeat one scenario over time scales or over ways to end the owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Task.h"
#include "game/core/AsyncTools.h"
#include "game/core/CoroutineProvider.h"
#include "game/core/NextFrameHelper.h"
#include "support/HeadlessEngine.h"

namespace gb::core::test {
namespace {

using engine::async::Task;
using Lines = std::vector<std::string>;

std::string Stamp(engine::app::Engine& engine, const std::string& what) {
    return what + "@" + std::to_string(engine.clock().frameCount());
}

// Runs the case's code from inside a frame's Update and LateUpdate.
class Hooks : public engine::scene::Behaviour {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

// Runs up to the first wait as soon as it is called, so a call made in frame 20 writes nothing
// until frame 21.
Task<void> ResumeThreeTimes(engine::app::Engine& engine, Lines* journal) {
    for (int i = 0; i < 3; ++i) {
        co_await AsyncTools::Of(engine).GetAwaiter(0);
        journal->push_back(Stamp(engine, "resumed"));
    }
}

struct Resumed {
    int frame = -1;
    double realTime = 0;
    bool onMainThread = false;
};

Task<void> WaitThenNote(engine::app::Engine& engine, float seconds, Resumed* resumed) {
    co_await AsyncTools::Of(engine).GetAwaiter(seconds);
    *resumed = {engine.clock().frameCount(), engine.clock().realtimeSinceStartup(), AsyncTools::IsMainThread()};
}

// Takes the tools already looked up, so the worker thread that runs this does nothing with the
// engine except the wait itself.
Task<void> WaitZeroThenNoteThread(AsyncTools& tools, std::thread::id* resumedOn) {
    co_await tools.GetAwaiter(0);
    *resumedOn = std::this_thread::get_id();
}

// Notes when the coroutine frame holding it is destroyed.
struct Sentinel {
    // Points at a flag outside the coroutine frame, because the flag is read after the frame is
    // gone.
    bool* released;
    ~Sentinel() { *released = true; }
};

Task<void> WaitHolding(engine::app::Engine& engine, float seconds, bool* released, bool* resumed) {
    Sentinel sentinel{released};
    co_await AsyncTools::Of(engine).GetAwaiter(seconds);
    *resumed = true;
}

// Counts before it waits: one tick when the routine starts, then one for each frame in which it is
// resumed. It has no end of its own, so only its owner can stop it.
engine::scene::Routine CountFrames(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::scene::NextFrame{};
    }
}

class WaitsTest : public ::testing::Test {
protected:
    std::function<void()> Note(const std::string& what) {
        return [this, what] { journal.push_back(Stamp(*host.engine, what)); };
    }

    gb::test::HeadlessEngine host;
    // Initialised from host, so it has to stay declared after it.
    NextFrameHelper& helper = NextFrameHelper::Of(*host.engine);
    Lines journal;
};

TEST_F(WaitsTest, WorkEnqueuedInAFrameRunsInTheNextFrameInEnqueueOrder) {
    host.Step(10);
    helper.Enqueue(Note("a"));
    helper.Enqueue(Note("b"));
    helper.Enqueue(Note("c"));
    helper.RunQueue();  // frame 10's own pass has not happened yet: still too early
    EXPECT_EQ(journal, Lines{});

    auto& hooks = host.world().CreateGameObject("Hooks").AddComponent<Hooks>();
    hooks.onUpdate = [&] {
        // Queued during frame 11, after that frame's Update has begun, so it is due in frame 12
        // and not in the pass that runs a, b and c.
        if (host.frame() == 11) helper.Enqueue(Note("from update"));
    };
    host.Step(2);

    EXPECT_EQ(journal, (Lines{"a@11", "b@11", "c@11", "from update@12"}));
    EXPECT_EQ(helper.Pending(), 0u);
}

TEST_F(WaitsTest, AZeroWaitResumesInEachNextFramesQueuePassOncePerFrame) {
    auto& hooks = host.world().CreateGameObject("Hooks").AddComponent<Hooks>();
    hooks.onUpdate = Note("update");
    hooks.onLateUpdate = Note("late");
    host.Step(20);
    // Drops the hook lines of the first 20 frames, so the expected list starts at frame 21.
    journal.clear();

    auto task = ResumeThreeTimes(*host.engine, &journal);
    host.Step(4);

    ASSERT_TRUE(task.IsCompleted());
    // Each resume sits between update and late, which pins the queue pass between those two
    // phases. Frame 24 has no resumed line because the loop ended in frame 23.
    EXPECT_EQ(journal, (Lines{"update@21", "resumed@21", "late@21", "update@22", "resumed@22", "late@22", "update@23",
                              "resumed@23", "late@23", "update@24", "late@24"}));
}

class DelayTest : public WaitsTest, public ::testing::WithParamInterface<float> {};

TEST_P(DelayTest, AQuarterSecondIsRealTimeAndResumesInTheFrameAfterItIsDue) {
    host.Step(3);
    host.clock().SetTimeScale(GetParam());
    const double due = host.clock().realtimeSinceStartup() + 0.25;
    const int startFrame = host.frame();
    const float gameTime = host.clock().time();
    // Real time at the end of each frame, keyed by frame number. The start frame is included so
    // that looking back from the resume frame finds an entry.
    std::map<int, double> realTimeOf{{startFrame, host.clock().realtimeSinceStartup()}};

    Resumed resumed;
    auto task = WaitThenNote(*host.engine, 0.25f, &resumed);
    // The cap of 40 frames turns a wait that never ends into a failed assertion instead of a hang.
    for (int i = 0; i < 40 && !task.IsCompleted(); ++i) {
        host.Step();
        realTimeOf[host.frame()] = host.clock().realtimeSinceStartup();
    }

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(resumed.onMainThread);
    // Due at the end of the frame before, not yet the one before that.
    EXPECT_GE(realTimeOf.at(resumed.frame - 1), due);
    EXPECT_LT(realTimeOf.at(resumed.frame - 2), due);
    // A quarter second in about 15 frames means steps near 1/60 s; the range leaves room for
    // rounding and for the extra frame after the due time.
    EXPECT_GE(resumed.frame - startFrame, 15);
    EXPECT_LE(resumed.frame - startFrame, 17);
    if (GetParam() == 0.f) {
        EXPECT_EQ(host.clock().time(), gameTime) << "game time ran while paused";
    }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DelayTest, ::testing::Values(1.f, 0.1f, 0.f));

TEST_F(WaitsTest, AZeroWaitOffTheMainThreadContinuesAtOnce) {
    std::thread::id worker;
    std::thread::id resumedOn;
    bool completedAtOnce = false;
    AsyncTools& tools = AsyncTools::Of(*host.engine);
    std::thread thread([&] {
        worker = std::this_thread::get_id();
        // IsCompleted is read in the same expression that starts the task, so true means the wait
        // never suspended.
        completedAtOnce = WaitZeroThenNoteThread(tools, &resumedOn).IsCompleted();
    });
    // Joining first makes the worker's writes visible here without a lock.
    thread.join();

    EXPECT_TRUE(completedAtOnce);
    EXPECT_EQ(resumedOn, worker);
    EXPECT_EQ(helper.Pending(), 0u);
}

TEST_F(WaitsTest, WaitsPendingAtShutdownAreReleasedWithoutResuming) {
    bool frameReleased = false, frameResumed = false, delayReleased = false, delayResumed = false;
    auto nextFrame = WaitHolding(*host.engine, 0.f, &frameReleased, &frameResumed);
    auto delay = WaitHolding(*host.engine, 5.f, &delayReleased, &delayResumed);

    // Both tasks are still in scope, so a set flag shows that the engine's shutdown destroyed the
    // coroutine frames, not the end of the test.
    host.engine.reset();

    EXPECT_TRUE(frameReleased);
    EXPECT_TRUE(delayReleased);
    EXPECT_FALSE(frameResumed);
    EXPECT_FALSE(delayResumed);
}

struct OwnerEnd {
    std::string name;
    std::function<void(CoroutineProvider&)> end;
};
// Found by gtest through argument-dependent lookup; it prints the case's name in place of the
// object's raw bytes.
void PrintTo(const OwnerEnd& c, std::ostream* out) {
    *out << c.name;
}

class RoutineOwnerTest : public WaitsTest, public ::testing::WithParamInterface<OwnerEnd> {};

TEST_P(RoutineOwnerTest, ARoutineStopsWithItsOwner) {
    auto& provider = host.world().CreateGameObject("Routines").AddComponent<CoroutineProvider>();
    int ticks = 0;
    provider.StartRoutine(CountFrames(&ticks));
    host.Step(2);
    // One tick at the start plus one for each of the two steps.
    ASSERT_EQ(ticks, 3);

    GetParam().end(provider);
    host.Step(3);

    EXPECT_EQ(ticks, 3);
    // Zero shows that the routine was removed, not merely paused.
    EXPECT_EQ(host.world().routineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Owners, RoutineOwnerTest,
                         ::testing::Values(OwnerEnd{"Disabled", [](CoroutineProvider& p) { p.SetEnabled(false); }},
                                           OwnerEnd{"Destroyed",
                                                    [](CoroutineProvider& p) {
                                                        p.gameObject().world().Destroy(p.gameObject());
                                                    }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gb::core::test
