/*
 * Checks the directions a weapon's fire strategies return for one volley. Each test puts a
 * strategy on a turned object, asks for its directions and reads them back as headings on the
 * ground. The fixed fan is compared bullet by bullet, the random one only by its limits and
 * spread, and the straight one by the object it was configured with. The last test draws from all
 * three to show that repeated volleys need no new memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/weapons/FanFireStrategy.h"
#include "game/weapons/RandomFanFireStrategy.h"
#include "game/weapons/StraightFireStrategy.h"
#include "support/AllocationCounter.h"
#include "support/HeadlessEngine.h"

namespace gb::weapons {
namespace {

// Heading of a ground direction in degrees: 0 along +Z, positive toward +X.
float Heading(const glm::vec3& direction) {
    // Taking x before z measures from +Z: (1, 0, 0) gives 90. Results wrap at 180 degrees, so the
    // cases here keep their headings below that.
    return glm::degrees(std::atan2(direction.x, direction.z));
}

class FireStrategyTest : public ::testing::Test {
protected:
    // A strategy on an object turned `yaw` degrees.
    template <class T>
    T& Make(float yaw = 0) {
        auto& object = host.world().CreateGameObject("Gun");
        object.transform().SetEulerAngles({0, yaw, 0});
        return object.AddComponent<T>();
    }

    gb::test::HeadlessEngine host;
};

TEST_F(FireStrategyTest, StraightFiresOnceAlongTheForwardReference) {
    auto& strategy = Make<StraightFireStrategy>();
    auto& reference = host.world().CreateGameObject("Car");
    // The strategy's own object keeps yaw 0, so a heading of 90 can only come from the reference
    // given to Configure.
    reference.transform().SetEulerAngles({0, 90, 0});
    strategy.Configure(reference);
    auto directions = strategy.GetDirections();
    ASSERT_EQ(directions.size(), 1u);
    EXPECT_NEAR(Heading(directions[0]), 90, 1e-3f);
}

struct FanCase {
    const char* name;
    int bullets;
    float maxAngle;
    float yaw;
    // Expected world headings in the order the strategy returns them, with yaw already added.
    std::vector<float> headings;
};

class FanTest : public FireStrategyTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(FanTest, FansOutAroundForward) {
    auto& fan = Make<FanFireStrategy>(GetParam().yaw);
    fan.numberOfBullets = GetParam().bullets;
    fan.maxAngle = GetParam().maxAngle;
    auto directions = fan.GetDirections();
    ASSERT_EQ(directions.size(), GetParam().headings.size());
    for (std::size_t i = 0; i < directions.size(); ++i) {
        EXPECT_NEAR(Heading(directions[i]), GetParam().headings[i], 1e-3f) << "bullet " << i;
        EXPECT_NEAR(glm::length(directions[i]), 1, 1e-5f);
    }
}

// maxAngle is the reach to each side of forward, not the full width. Five bullets put two on each
// side, so with 30 the step is 30 / 2 = 15; three put one on each side, so with 20 the step is 20.
INSTANTIATE_TEST_SUITE_P(Fans, FanTest,
                         ::testing::Values(FanCase{"FiveOver30", 5, 30, 0, {-30, -15, 0, 15, 30}},
                                           FanCase{"ThreeOver20", 3, 20, 0, {-20, 0, 20}},
                                           // An even count is lopsided: steps -1, 0, +1, +2.
                                           FanCase{"FourIsLopsided", 4, 30, 0, {-30, 0, 30, 60}},
                                           FanCase{"AroundATurnedForward", 5, 30, 90, {60, 75, 90, 105, 120}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FireStrategyTest, AFanOfFewerThanThreeBulletsIsAClearError) {
    auto& fan = Make<FanFireStrategy>();
    // Two is the largest count that is refused. The failure inside the try is reached only if
    // nothing is thrown, and an exception of another type would leave the loop and fail the test.
    for (int bullets : {2, 1, 0, -1}) {
        fan.numberOfBullets = bullets;
        try {
            fan.GetDirections();
            ADD_FAILURE() << bullets << " bullets gave directions";
        } catch (const ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "FanFireStrategy needs at least 3 bullets, not " + std::to_string(bullets));
        }
    }
}

TEST_F(FireStrategyTest, ARandomFanStaysWithinItsAngle) {
    auto& fan = Make<RandomFanFireStrategy>(45);
    fan.numberOfBullets = 200;
    fan.maxAngle = 25;
    auto directions = fan.GetDirections();
    ASSERT_EQ(directions.size(), 200u);
    // Starting at the opposite extremes lets the first direction replace both values. Subtracting
    // the yaw of 45 below turns headings into angles from forward.
    float lowest = 180, highest = -180;
    for (const auto& d : directions) {
        lowest = std::min(lowest, Heading(d) - 45);
        highest = std::max(highest, Heading(d) - 45);
        EXPECT_NEAR(d.y, 0, 1e-5f);
    }
    EXPECT_GE(lowest, -25 - 1e-3f);
    EXPECT_LE(highest, 25 + 1e-3f);
    // If the angles are drawn evenly over the 50 degrees, a fifth of them lie below -15, so 200
    // draws that all miss that part are practically impossible.
    EXPECT_LT(lowest, -15) << "the angles spread over the range";
    EXPECT_GT(highest, 15);
}

// Every attack draws a volley, and a spaced one keeps it until its last shot: once a few have
// been drawn, drawing more allocates nothing.
TEST_F(FireStrategyTest, VolleysDrawnOnceWarmAllocateNothing) {
    auto& fan = Make<FanFireStrategy>();
    fan.numberOfBullets = 5;
    auto& random = Make<RandomFanFireStrategy>();
    random.numberOfBullets = 7;
    auto& straight = Make<StraightFireStrategy>();
    auto draw = [&] {
        // One draw yields 5 + 7 + 1 = 13 directions.
        return fan.GetDirections().size() + random.GetDirections().size() + straight.GetDirections().size();
    };
    // The warm-up: memory the strategies take on first use is allocated here, before counting
    // starts.
    draw();

    std::size_t drawn = 0;
    long allocations = 0;
    {
        // Lives only in this block, and its count is copied out before the block ends, so
        // allocations made by the checks below are not included.
        gb::test::AllocationCounter counter;
        for (int i = 0; i < 3; ++i) drawn += draw();
        allocations = counter.count();
    }

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(drawn, 3u * 13);
}

}  // namespace
}  // namespace gb::weapons
