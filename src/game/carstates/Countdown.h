#pragma once

namespace gb::engine::core {
class Clock;
}

namespace gb::carstates {

// A wait on game time that is over once its seconds have passed; over never before the
// first Start.
class Countdown {
public:
    // Measured on `clock` (the clock of the owner's world), which outlives the countdown.
    void Start(const engine::core::Clock& clock, float seconds);
    bool IsOver() const;

private:
    const engine::core::Clock* clock_ = nullptr;
    double endTime_ = 0;
};

}  // namespace gb::carstates
