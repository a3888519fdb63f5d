#include "engine/app/FramePacer.h"

namespace gb::engine::app {

void FramePacer::EndFrame(int targetFrameRate) {
    if (targetFrameRate <= 0) {
        nextFrame_.reset();
        return;
    }
    const double period = 1.0 / targetFrameRate;
    const double now = wall_.Now();
    if (!nextFrame_) {
        nextFrame_ = now + period;
    } else if (now < *nextFrame_) {
        wall_.SleepUntil(*nextFrame_);
        *nextFrame_ += period;
    } else {
        // Late: catch up within one frame, but never sprint through a long stall.
        nextFrame_ = now - *nextFrame_ > period ? now + period : *nextFrame_ + period;
    }
}

}  // namespace gb::engine::app
