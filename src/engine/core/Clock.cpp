#include "engine/core/Clock.h"

#include <algorithm>
#include <thread>

namespace gb::engine::core {

Clock::Clock(bool virtualRealTime)
    : virtual_(virtualRealTime), start_(std::chrono::steady_clock::now()), lastFrameWall_(start_) {}

double Clock::WallTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::chrono::system_clock::time_point Clock::UtcNow() { return std::chrono::system_clock::now(); }

void Clock::BeginFrame() {
    double frame = kVirtualFrame;
    auto now = std::chrono::steady_clock::now();
    if (!virtual_) {
        frame = std::clamp(std::chrono::duration<double>(now - lastFrameWall_).count(), 0.0, 0.25);
    } else if (wallHolds_ > 0) {
        // Let the wall clock catch up so a wait measured in wall time cannot be
        // overtaken by virtual frames.
        double target = realTime_ + frame - wallOffset_;
        double wall = WallTime();
        if (wall < target) std::this_thread::sleep_for(std::chrono::duration<double>(target - wall));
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
    if (wallHolds_++ == 0) wallOffset_ = realTime_ - WallTime();
}

void Clock::ReleaseWallClock() {
    if (wallHolds_ > 0) --wallHolds_;
}

}  // namespace gb::engine::core
