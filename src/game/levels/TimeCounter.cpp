/*
 * Sums unscaled frame time while not paused, from injection until destruction.
 */
#include "game/levels/TimeCounter.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"

namespace gb::levels {

TimeCounter::~TimeCounter() {
    // Null when Inject never ran; otherwise the container would be left holding a destroyed
    // counter.
    if (container_) container_->RemoveTickable(*this);
}

void TimeCounter::Inject(engine::di::Injector& in) {
    in(engine_);
    container_ = &in.container();
    container_->AddTickable(*this);
}

void TimeCounter::Init() {
    time_ = 0;
    isPaused_ = false;
}

void TimeCounter::Tick() {
    if (!isPaused_) time_ += engine_->clock().unscaledDeltaTime();
}

}  // namespace gb::levels
