/*
 * Stores an end time instead of counting down, so nothing has to update it every frame.
 */
#include "game/carstates/Countdown.h"

#include "engine/core/Clock.h"

namespace gb::carstates {

void Countdown::Start(const engine::core::Clock& clock, float seconds) {
    // Starting again replaces the old end time: 2 seconds started at 10 and again at 11 end at 13,
    // not 12.
    clock_ = &clock;
    endTime_ = clock.time() + static_cast<double>(seconds);
}

bool Countdown::IsOver() const {
    return clock_ && clock_->time() >= endTime_;
}

}  // namespace gb::carstates
