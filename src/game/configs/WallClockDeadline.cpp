/*
 * Holds the engine's clock to wall time and starts a routine on the host that completes a task
 * when the deadline passes. The routine shares the state with the WallClockDeadline, so the state
 * lives on while either needs it. Whichever comes first, expiry, Stop or the end of the routine,
 * gives the hold back.
 */
#include "game/configs/WallClockDeadline.h"

#include "engine/app/Engine.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Error.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

namespace gb::configs {

struct WallClockDeadline::State {
    engine::core::Clock* clock = nullptr;
    double deadline = 0;
    bool held = false;
    bool stopped = false;
    engine::async::TaskCompletionSource<void> elapsed;

    // Several paths end here, so the held flag makes sure that the one hold is released once.
    void Release() {
        if (!held) return;
        held = false;
        clock->ReleaseWallClock();
    }
};

namespace {

// Releases the clock however the routine ends, also when its host is destroyed.
struct HoldGuard {
    std::shared_ptr<WallClockDeadline::State> state;
    ~HoldGuard() { state->Release(); }
};

engine::scene::Routine Watch(std::shared_ptr<WallClockDeadline::State> state) {
    HoldGuard guard{state};
    // A named wait: g++ 12 mishandles non-trivial temporaries inside a co_await expression.
    engine::scene::Until passed{[state] { return state->stopped || state->clock->WallTime() >= state->deadline; }};
    co_await std::move(passed);
    if (state->stopped) co_return;
    // Released before the result is set, so whoever waits on the task finds the clock free
    // already.
    state->Release();
    state->elapsed.TrySetResult();
}

}  // namespace

WallClockDeadline::WallClockDeadline(engine::scene::Behaviour& host, double seconds)
    : state_(std::make_shared<State>()) {
    auto& clock = engine::app::Engine::Of(host.gameObject()).clock();
    state_->clock = &clock;
    state_->deadline = clock.WallTime() + seconds;
    clock.HoldToWallClock();
    state_->held = true;
    // A constructor that throws gets no destructor call, so Stop has to release the hold before
    // the throw.
    if (!host.StartRoutine(Watch(state_))) {
        Stop();
        throw InvalidOperationError("The wall-clock deadline cannot run: its host is inactive");
    }
}

engine::async::Task<void> WallClockDeadline::Elapsed() const {
    return state_->elapsed.GetTask();
}

void WallClockDeadline::Stop() {
    state_->stopped = true;
    state_->Release();
}

}  // namespace gb::configs
