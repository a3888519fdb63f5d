#pragma once
#include <chrono>
#include <cstdint>

#include "engine/core/WallClock.h"

namespace gb::engine::core {

// Owns all time of a running game. Game time is scaled by `timeScale`; unscaled time
// is not. Real time is the wall clock in windowed and real-time runs and virtual in
// headless runs, where every frame advances it by exactly one frame length, so tests
// and simulations are deterministic and run as fast as the CPU allows.
class Clock {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr double kVirtualFrame = 1.0 / 60.0;

    explicit Clock(bool virtualRealTime, WallClock& wall = WallClock::System());

    // Starts a new frame: advances every clock by one frame (virtual runs) or by the
    // measured wall time since the last frame (real runs, clamped to a quarter second).
    void BeginFrame();

    float time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    float timeScale() const { return timeScale_; }
    // Negative and NaN scales stop game time instead of running it backwards or poisoning it.
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    std::int32_t frameCount() const { return frameCount_; }
    // Seconds of real time since start-up (virtual in headless runs).
    double realtimeSinceStartup() const { return realTime_; }
    bool IsVirtual() const { return virtual_; }

    // Wall time since start-up, for waits that guard outside I/O; never virtual.
    double WallTime() const;
    // The calendar time (UTC), for timestamps that must mean the same after a restart, such as
    // the age of stored downloads; never virtual.
    static std::chrono::system_clock::time_point UtcNow();

    // While at least one guard lives, a virtual clock does not run ahead of the wall
    // clock: BeginFrame waits until wall time has caught up with real time.
    void HoldToWallClock();
    void ReleaseWallClock();
    bool IsHeldToWallClock() const { return wallHolds_ > 0; }

private:
    bool virtual_;
    WallClock* wall_;
    double start_;          // wall clock at creation
    double lastFrameWall_;  // wall clock when the last frame began
    double realTime_ = 0;
    float time_ = 0;
    float deltaTime_ = 0;
    float unscaledTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    std::int32_t frameCount_ = 0;
    int wallHolds_ = 0;
    double wallOffset_ = 0;  // real time minus wall time when the first hold began
};

}  // namespace gb::engine::core
