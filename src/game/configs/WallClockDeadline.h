#pragma once
#include <memory>

#include "engine/async/Task.h"

namespace gb::engine::scene {
class Behaviour;
}

namespace gb::configs {

// A wait that guards outside I/O, so it is measured in wall time; while it runs, the headless
// loop's virtual clock is held to the wall clock, so virtual frames cannot outrun an answer that
// arrives in time. Checked once per frame by a routine on `host`.
class WallClockDeadline {
public:
    WallClockDeadline(engine::scene::Behaviour& host, double seconds);
    ~WallClockDeadline() { Stop(); }
    WallClockDeadline(const WallClockDeadline&) = delete;
    WallClockDeadline& operator=(const WallClockDeadline&) = delete;

    // Completes once the wall time has passed; never when stopped first.
    engine::async::Task<void> Elapsed() const;
    // Releases the clock at once; the wait no longer completes.
    void Stop();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace gb::configs
