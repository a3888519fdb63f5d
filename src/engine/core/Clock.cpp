/*
 * Advances real, unscaled and scaled game time once per BeginFrame, by a fixed step or by measured
 * wall time.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace gb::engine::core {

Clock::Clock(bool virtualRealTime, WallClock& wall)
    : virtual_(virtualRealTime), wall_(&wall), start_(wall.Now()), lastFrameWall_(start_) {}

double Clock::WallTime() const { return wall_->Now() - start_; }

std::chrono::system_clock::time_point Clock::UtcNow() { return std::chrono::system_clock::now(); }

void Clock::BeginFrame() {
    double frame = kVirtualFrame;
    const double now = wall_->Now();
    if (!virtual_) {
        // The lower bound keeps time from running backwards if the wall clock does.
        frame = std::clamp(now - lastFrameWall_, 0.0, 0.25);
    } else if (wallHolds_ > 0) {
        // Let the wall clock catch up so a wait measured in wall time cannot be
        // overtaken by virtual frames.
        double target = realTime_ + frame - wallOffset_;
        if (WallTime() < target) wall_->SleepUntil(start_ + target);
    }
    lastFrameWall_ = now;
    realTime_ += frame;
    unscaledDeltaTime_ = static_cast<float>(frame);
    unscaledTime_ = static_cast<float>(realTime_);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Clock::HoldToWallClock() {
    // Only the first of nested holds sets the offset. With real time 10 and wall time 2 it is 8,
    // so the next frame waits for wall time 10 + 1/60 - 8, about 2.017.
    if (wallHolds_++ == 0) wallOffset_ = realTime_ - WallTime();
}

void Clock::ReleaseWallClock() {
    if (wallHolds_ > 0) --wallHolds_;
}

}  // namespace gb::engine::core
