#pragma once
#include <optional>

#include "engine/core/WallClock.h"

namespace gb::engine::app {

// Keeps a loop on the wall clock at its target frame rate by sleeping away what is left of each
// frame. Vsync alone may run faster (high-refresh displays) or not at all (hidden windows, virtual
// displays, runs without a window).
class FramePacer {
public:
    explicit FramePacer(core::WallClock& wall) : wall_(wall) {}

    // Ends a frame; a target of zero or less means no pacing.
    void EndFrame(int targetFrameRate);

private:
    core::WallClock& wall_;
    std::optional<double> nextFrame_;
};

}  // namespace gb::engine::app
