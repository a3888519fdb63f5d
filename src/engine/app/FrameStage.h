#pragma once

namespace gb::engine::app {

// Points of the frame where engine services plug in their work, in frame order.
enum class FrameStage {
    Input,         // platform events have been read; input actions fire
    PhysicsStep,   // after each fixed step's FixedUpdate: simulate and report contacts
    NextFrame,     // after Update, Tick and routines: the next-frame queue
    Tweens,        // tweens advance
    Animation,     // animation players advance; clip markers fire
    Render,        // after LateUpdate: draw the frame (windowed runs)
    Count
};

}  // namespace gb::engine::app
