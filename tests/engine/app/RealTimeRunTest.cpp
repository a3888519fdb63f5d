/*
 * Drives whole engine runs, and a frame pacer by itself, on a wall clock that the test controls,
 * so that timing can be compared with exact numbers. A hook in the input stage notes when each
 * frame began and then moves the clock on by the pretended work; the pacer's sleep moves it over
 * the rest of the period. The engine's own clocks are then compared with those notes or with the
 * expected total. One run uses the machine's clock and checks a lower bound only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "support/TempDir.h"

namespace gb::engine::app {
namespace {

// A wall clock that moves only when the run works or sleeps, so real-time runs are exact.
class ManualWallClock : public core::WallClock {
public:
    double Now() const override { return now; }
    // The clock never moves back: a moment already past leaves it unchanged. The call is counted
    // even then, so a count of 0 proves that nobody asked to sleep at all.
    void SleepUntil(double seconds) override {
        now = std::max(now, seconds);
        ++sleeps;
    }
    double now = 100;
    int sleeps = 0;
};

class RealTimeRunTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> MakeEngine(bool virtualTime, core::WallClock* wall, double workPerFrame) {
        core::Log::SetConsoleEnabled(false);
        Engine::Options options;
        options.info.dataDirectory = data.path();
        options.info.targetFrameRate = 60;
        options.virtualTime = virtualTime;
        options.wallClock = wall;
        auto engine = std::make_unique<Engine>(std::move(options));
        // The start is noted before the work is added, because the engine's clocks are expected to
        // show the beginning of the last frame, not its end. With any other clock the hook does
        // nothing.
        engine->AddStageHook(FrameStage::Input, [this, wall, workPerFrame] {
            if (wall == &fakeWall) {
                frameBegan.push_back(fakeWall.now);
                fakeWall.now += workPerFrame;
            }
        });
        return engine;
    }

    test::TempDir data;
    core::LogCapture log;
    ManualWallClock fakeWall;
    std::vector<double> frameBegan;
};

TEST_F(RealTimeRunTest, FramesKeepToTheTargetRateAndGameTimeFollowsTheWallClock) {
    const double start = fakeWall.now;
    auto engine = MakeEngine(false, &fakeWall, 0.004);

    engine->Run(120);

    // Each frame works for 4 ms and sleeps for the remaining 12.7 ms or so. The tolerance of one
    // frame leaves open whether a wait follows the last frame.
    EXPECT_NEAR(fakeWall.now - start, 2.0, 1.0 / 60) << "120 frames at 60 per second take two seconds";
    EXPECT_NEAR(engine->clock().realtimeSinceStartup(), frameBegan.back() - start, 1e-9);
    EXPECT_NEAR(engine->clock().time(), frameBegan.back() - start, 1e-4);
    EXPECT_NEAR(engine->clock().unscaledDeltaTime(), 1.0 / 60, 1e-6);
}

TEST_F(RealTimeRunTest, FramesSlowerThanTheTargetAreNotHeldBackAndStillCountTheirWallTime) {
    const double start = fakeWall.now;
    auto engine = MakeEngine(false, &fakeWall, 0.05);

    engine->Run(21);

    EXPECT_EQ(fakeWall.sleeps, 0);
    // The first frame has no earlier one to measure from, so 21 frames give 20 intervals of 0.05
    // seconds, which is 1 second.
    EXPECT_NEAR(engine->clock().time(), 1.0, 1e-4) << "twenty frames of 50 ms each after the first";
    EXPECT_NEAR(engine->clock().realtimeSinceStartup(), frameBegan.back() - start, 1e-9);
}

TEST_F(RealTimeRunTest, TheVirtualClockNeitherWaitsForNorReadsTheWallClock) {
    auto engine = MakeEngine(true, &fakeWall, 0);

    engine->Run(60);

    EXPECT_EQ(fakeWall.sleeps, 0);
    // Here the first frame counts too: 60 frames of 1/60 second make 1 second, although the fake
    // wall clock has not moved.
    EXPECT_NEAR(engine->clock().time(), 1.0, 1e-5);
}

// On the machine's own clock: pacing can only make a run longer, so a lower bound cannot flake. A frame
// stalled past the quarter-second clamp still adds a quarter second, more than the bound.
TEST_F(RealTimeRunTest, OnTheSystemClockEightPacedFramesAddUpToAtLeastSixFrameLengths) {
    auto engine = MakeEngine(false, nullptr, 0);

    engine->Run(8);

    // Eight frames have seven intervals between their starts; asking for six leaves one to spare.
    EXPECT_GE(engine->clock().time(), 6.0 / 60 - 1e-6);
}

TEST(FramePacerTest, NoTargetMeansNoWaiting) {
    ManualWallClock wall;
    FramePacer pacer(wall);
    // A negative rate and a rate of zero both mean that there is no target.
    for (int i = 0; i < 10; ++i) pacer.EndFrame(-1);
    for (int i = 0; i < 10; ++i) pacer.EndFrame(0);
    EXPECT_EQ(wall.sleeps, 0);
}

TEST(FramePacerTest, ALongStallIsNotCaughtUpBySprinting) {
    ManualWallClock wall;
    FramePacer pacer(wall);
    pacer.EndFrame(10);
    wall.now += 2.0;  // a two-second hitch
    pacer.EndFrame(10);
    const double afterStall = wall.now;
    // At 10 frames per second the period is 0.1 seconds, so the hitch is worth twenty periods. On
    // the old schedule this call would be long overdue and return at once; the pacer starts a new
    // schedule from the late frame instead.
    pacer.EndFrame(10);
    EXPECT_NEAR(wall.now - afterStall, 0.1, 1e-9) << "the next frame waits a whole period again";
}

}  // namespace
}  // namespace gb::engine::app
