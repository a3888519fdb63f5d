/*
 * Repeats a 42-frame cycle on the scripted finger: press at the centre on frame 0, drag on 1 to
 * 39, release on 40, stay up on 41.
 */
#include "game/battle/CirclingThumb.h"

#include <cmath>

namespace gb::battle::test {

void CirclingThumb::Move() {
    const int inCycle = frame_ % (kHoldFrames + kLiftedFrames);
    // The angle follows the running frame count, not the cycle, so each drag carries on round the
    // circle.
    const float angle = 6.2831853f * static_cast<float>(frame_ % kFramesPerTurn) / kFramesPerTurn;
    ++frame_;
    if (inCycle == kHoldFrames) {
        finger_.Release();
        return;
    }
    if (inCycle > kHoldFrames) return;
    if (!finger_.isDown()) {
        finger_.Press(kCentre);
        return;
    }
    finger_.MoveTo(kCentre + kRadius * glm::vec2(std::cos(angle), std::sin(angle)));
}

}  // namespace gb::battle::test
