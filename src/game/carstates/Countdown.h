#pragma once

namespace gb::carstates {

// A wait on game time that is over once its seconds have passed; over never before the
// first Start.
class Countdown {
public:
    void Start(float seconds);
    bool IsOver() const;

private:
    bool started_ = false;
    double endTime_ = 0;
};

}  // namespace gb::carstates
