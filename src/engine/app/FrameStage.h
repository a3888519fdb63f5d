#pragma once

namespace gb::engine::app {

// Points of the frame where engine services plug in their work, in frame order.
enum class FrameStage {
    Input,         // platform events have been read; input actions fire
    PhysicsStep,   // after each fixed step's FixedUpdate: simulate and report contacts
    NextFrame,     // after Update, Tick and routines: the next-frame queue
    Tweens,        // tweens advance
    Animation,     // animation players advance; clip markers fire
    Cameras,       // after LateUpdate, once every target has moved: place the cameras
    Render,        // draw the frame (windowed runs)
    Count
};

}  // namespace gb::engine::app
