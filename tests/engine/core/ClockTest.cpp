/*
 * Checks how the clock turns frames into time. A virtual clock adds a fixed length per frame,
 * while a real one measures a wall clock and limits long stalls. Game time is scaled on top of
 * that, and the unscaled and realtime figures are not. A virtual clock can also be held to the
 * wall clock, with holds that are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/WallClock.h"

namespace gb::engine::core {
namespace {

TEST(ClockTest, VirtualFramesAdvanceByOneFrameLength) {
    Clock clock(true);
    EXPECT_EQ(clock.frameCount(), 0);
    EXPECT_EQ(clock.time(), 0.f);
    for (int i = 0; i < 60; ++i) clock.BeginFrame();
    EXPECT_EQ(clock.frameCount(), 60);
    EXPECT_NEAR(clock.realtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_NEAR(clock.time(), 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(clock.deltaTime(), static_cast<float>(Clock::kVirtualFrame));
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), static_cast<float>(Clock::kVirtualFrame));
    EXPECT_TRUE(clock.IsVirtual());
}

TEST(ClockTest, TimeScaleChangesGameTimeOnly) {
    Clock clock(true);
    clock.SetTimeScale(0.5f);
    for (int i = 0; i < 60; ++i) clock.BeginFrame();
    EXPECT_NEAR(clock.time(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(clock.deltaTime(), static_cast<float>(Clock::kVirtualFrame) * 0.5f);
    EXPECT_NEAR(clock.unscaledTime(), 1.f, 1e-5f);
    EXPECT_NEAR(clock.realtimeSinceStartup(), 1.0, 1e-9);

    // At scale 0 frames are still counted, but game time stands still at the 0.5 s reached above.
    clock.SetTimeScale(0);
    clock.BeginFrame();
    EXPECT_EQ(clock.deltaTime(), 0.f);
    EXPECT_NEAR(clock.time(), 0.5f, 1e-5f);
    EXPECT_EQ(clock.frameCount(), 61);
}

TEST(ClockTest, TimeScaleRejectsValuesThatWouldBreakGameTime) {
    // Negative and NaN scales are both kept as 0. A NaN let through would spread into the summed
    // game time and stay there, hence the check after a frame.
    struct Case {
        float given, kept;
    } cases[] = {{2.f, 2.f}, {0.f, 0.f}, {-1.f, 0.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    for (auto c : cases) {
        SCOPED_TRACE(c.given);
        Clock clock(true);
        clock.SetTimeScale(c.given);
        EXPECT_EQ(clock.timeScale(), c.kept);
        clock.BeginFrame();
        EXPECT_FALSE(std::isnan(clock.time()));
    }
}

// A wall clock that moves only when told to or slept on.
class ManualWallClock : public WallClock {
public:
    double Now() const override { return now; }
    // The larger of the two, so a target already past returns at once and does not turn time back.
    void SleepUntil(double seconds) override { now = std::max(now, seconds); }
    // Starts away from zero, so a clock that took the absolute reading for elapsed time would be
    // caught.
    double now = 50;
};

TEST(ClockTest, RealFramesLastWhatTheWallClockSaysButAStallCountsAQuarterSecondAtMost) {
    ManualWallClock wall;
    Clock clock(false, wall);
    struct Step {
        double wall, counted;
    } steps[] = {{0.02, 0.02}, {0.0, 0.0}, {0.25, 0.25}, {3.0, 0.25}, {1.0 / 60, 1.0 / 60}};
    double total = 0;
    for (auto step : steps) {
        SCOPED_TRACE(step.wall);
        wall.now += step.wall;
        clock.BeginFrame();
        total += step.counted;
        EXPECT_NEAR(clock.unscaledDeltaTime(), step.counted, 1e-6);
        EXPECT_NEAR(clock.realtimeSinceStartup(), total, 1e-9);
    }
    EXPECT_FALSE(clock.IsVirtual());
    EXPECT_NEAR(clock.WallTime(), 0.02 + 0.25 + 3.0 + 1.0 / 60, 1e-9) << "wall time is never clamped";
}

TEST(ClockTest, AVirtualClockHeldToTheWallClockWaitsForItAndRunsFreeOnceReleased) {
    ManualWallClock wall;
    Clock clock(true, wall);
    clock.HoldToWallClock();
    // The second hold needs a release of its own before the clock runs free.
    clock.HoldToWallClock();
    for (int i = 0; i < 60; ++i) clock.BeginFrame();
    EXPECT_NEAR(wall.now - 50, 1.0, 1e-9) << "a second of frames waited for a second of wall time";

    clock.ReleaseWallClock();
    EXPECT_TRUE(clock.IsHeldToWallClock()) << "one hold is left";
    clock.ReleaseWallClock();
    clock.ReleaseWallClock();  // more releases than holds change nothing
    EXPECT_FALSE(clock.IsHeldToWallClock());
    for (int i = 0; i < 60; ++i) clock.BeginFrame();
    EXPECT_NEAR(wall.now - 50, 1.0, 1e-9) << "released, the virtual clock no longer waits";
    EXPECT_NEAR(clock.realtimeSinceStartup(), 2.0, 1e-9);

    // By now the virtual clock is at 2 s but the wall clock has moved just 1 s. Measured from the
    // old start, this frame would wait more than a second instead of 1/60.
    clock.HoldToWallClock();  // a new hold starts from where the clocks are now
    clock.BeginFrame();
    EXPECT_NEAR(wall.now - 50, 1.0 + 1.0 / 60, 1e-9);
}

}  // namespace
}  // namespace gb::engine::core
