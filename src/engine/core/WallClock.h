#pragma once

namespace gb::engine::core {

// The steady wall clock that real-time runs read and wait on. Tests hand in their own, so a
// real-time run can be driven without sleeping.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds on a steady clock; only differences mean anything.
    virtual double Now() const = 0;
    // Returns once Now() has reached `seconds`.
    virtual void SleepUntil(double seconds) = 0;

    // The machine's steady clock.
    static WallClock& System();
};

}  // namespace gb::engine::core
