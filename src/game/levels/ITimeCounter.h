#pragma once

namespace gb::levels {

// A stopwatch of unscaled (real) time, ticked once per frame.
class ITimeCounter {
public:
    virtual ~ITimeCounter() = default;
    virtual float Time() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void Init() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace gb::levels
