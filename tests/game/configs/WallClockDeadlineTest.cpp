/*
 * Checks that a deadline given in wall seconds ends no sooner than real time allows, and that the
 * virtual clock is held to the wall clock only while the deadline is live. Each case puts the
 * deadline on a component in a headless engine's world and steps frames by hand, so that virtual
 * and real time can be compared.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/configs/WallClockDeadline.h"
#include "game/core/CoroutineProvider.h"
#include "support/HeadlessEngine.h"

namespace gb::configs {
namespace {

class WallClockDeadlineTest : public ::testing::Test {
protected:
    WallClockDeadlineTest() : provider(host.world().CreateGameObject("Host").AddComponent<core::CoroutineProvider>()) {}

    // Declared before provider because members are built in declaration order, and provider's
    // component is created in this engine's world.
    gb::test::HeadlessEngine host;
    core::CoroutineProvider& provider;
};

TEST_F(WallClockDeadlineTest, PassesInWallTimeWhileTheVirtualClockIsHeldToIt) {
    auto& clock = host.clock();
    const double wallStart = clock.WallTime();
    const double virtualStart = clock.realtimeSinceStartup();
    WallClockDeadline deadline(provider, 0.2);
    EXPECT_TRUE(clock.IsHeldToWallClock());
    auto elapsed = deadline.Elapsed();
    // The step limit keeps a deadline that never completes from hanging the test.
    for (int i = 0; i < 1000 && !elapsed.IsCompleted(); ++i) host.Step();

    ASSERT_TRUE(elapsed.IsCompleted());
    EXPECT_GE(clock.WallTime() - wallStart, 0.2);
    // Virtual frames did not outrun the wall clock meanwhile.
    EXPECT_LE(clock.realtimeSinceStartup() - virtualStart, clock.WallTime() - wallStart + 2 * 1.0 / 60);
    EXPECT_FALSE(clock.IsHeldToWallClock());
}

TEST_F(WallClockDeadlineTest, StoppingReleasesTheClockAtOnceAndTheWaitNeverEnds) {
    // The deadline is local to the lambda, so it is destroyed on return while its task lives on in
    // the caller.
    auto elapsed = [&] {
        WallClockDeadline deadline(provider, 0.05);
        auto task = deadline.Elapsed();
        host.Step();
        return task;
    }();
    EXPECT_FALSE(host.clock().IsHeldToWallClock());
    // Waits 0.1 s, twice the 0.05 s deadline, so a task that could still complete would have done
    // so.
    const double wallStart = host.clock().WallTime();
    while (host.clock().WallTime() - wallStart < 0.1) host.Step();
    EXPECT_FALSE(elapsed.IsCompleted());
}

TEST_F(WallClockDeadlineTest, ItsHostGoingAwayReleasesTheClock) {
    WallClockDeadline deadline(provider, 10);
    host.world().Destroy(provider.gameObject());
    host.Step();
    EXPECT_FALSE(host.clock().IsHeldToWallClock());
}

}  // namespace
}  // namespace gb::configs
