/*
 * Checks the drag value with its start, previous and current positions: how one update builds on
 * the last, how rotation around a point is signed, and how the value reads as text. The values are
 * built directly and compared, with no engine or input module running.
 */
#include <gtest/gtest.h>

#include "game/input/DragInfo.h"

namespace gb::input::test {

TEST(DragInfoTest, AnUpdateKeepsTheStartAndTheOldValue) {
    DragInfo first = DragInfo::CreateInitialDrag({10, 10});
    DragInfo second = DragInfo::UpdateDrag(first, {20, 15});
    EXPECT_EQ(first.CurrentPosition, glm::vec2(10, 10));
    EXPECT_EQ(second.StartPosition, glm::vec2(10, 10));
    EXPECT_EQ(second.PreviousPosition, glm::vec2(10, 10));
    // Delta is current minus previous, (20, 15) - (10, 10). The next update moves only 5 to the
    // right, yet the overall delta is still measured from the start: (25, 15) - (10, 10) = (15,
    // 5).
    EXPECT_EQ(second.Delta, glm::vec2(10, 5));
    EXPECT_EQ(DragInfo::UpdateDrag(second, {25, 15}).OverallDelta(), glm::vec2(15, 5));
}

struct RotationCase {
    glm::vec2 start, current;
    float degrees;
};

class DragRotationTest : public ::testing::TestWithParam<RotationCase> {};

TEST_P(DragRotationTest, RotationIsSignedCounterClockwiseAroundThePoint) {
    DragInfo drag(GetParam().start, GetParam().start, GetParam().current);
    // Only the angle between the two directions counts: going from (1, 0) to (2, 0) doubles the
    // distance from the point and still gives 0.
    EXPECT_NEAR(drag.GetOverallRotation({0, 0}), GetParam().degrees, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Angles, DragRotationTest,
                         ::testing::Values(RotationCase{{1, 0}, {0, 1}, 90}, RotationCase{{1, 0}, {0, -1}, -90},
                                           RotationCase{{1, 0}, {-1, 0}, 180}, RotationCase{{1, 0}, {2, 0}, 0}));

TEST(DragInfoTest, TextNamesEveryPosition) {
    DragInfo drag({0, 0}, {1, 1}, {3, 2});
    EXPECT_EQ(drag.ToString(),
              "(DragInfo) start position: (0.00, 0.00), previous position: (1.00, 1.00), current position: (3.00, "
              "2.00), delta: (2.00, 1.00), overall delta: (3.00, 2.00)");
}

}  // namespace gb::input::test
