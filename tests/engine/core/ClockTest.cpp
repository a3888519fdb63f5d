#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Clock.h"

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

    clock.SetTimeScale(0);
    clock.BeginFrame();
    EXPECT_EQ(clock.deltaTime(), 0.f);
    EXPECT_NEAR(clock.time(), 0.5f, 1e-5f);
    EXPECT_EQ(clock.frameCount(), 61);
}

TEST(ClockTest, TimeScaleRejectsValuesThatWouldBreakGameTime) {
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

}  // namespace
}  // namespace gb::engine::core
