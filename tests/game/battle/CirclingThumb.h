#pragma once
#include <glm/vec2.hpp>

#include "engine/input/ScriptedFinger.h"

namespace gb::battle::test {

// Steers the player's car the way a thumb would: down in the lower half of the screen, then
// round and round a small circle (a full turn every three seconds), lifted for a moment
// every two thirds of a second: the lift is the attack request, and the next touch starts a
// fresh drag where the thumb came down.
class CirclingThumb {
public:
    explicit CirclingThumb(engine::input::Pointer& pointer) : finger_(pointer) {}

    // Moves the finger for the frame about to run.
    void Move();

private:
    static constexpr int kHoldFrames = 40;
    static constexpr glm::vec2 kCentre{270, 320};
    static constexpr float kRadius = 60;  // pixels: well past the joystick's dead zone
    static constexpr int kFramesPerTurn = 180;
    static constexpr int kLiftedFrames = 2;

    engine::input::ScriptedFinger finger_;
    int frame_ = 0;
};

}  // namespace gb::battle::test
