/*
 * Implements the clock interface over the standard steady clock, as one shared instance.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <thread>

namespace gb::engine::core {
namespace {

class SteadyWallClock : public WallClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    // Takes a point on Now()'s own scale, not a duration: Now() + 0.5 waits half a second, a past
    // time not at all.
    void SleepUntil(double seconds) override {
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds))));
    }
};

}  // namespace

WallClock& WallClock::System() {
    static SteadyWallClock clock;
    return clock;
}

}  // namespace gb::engine::core
