#pragma once
#include <vector>

#include "engine/app/HapticDevice.h"

namespace gb::engine::app {

// No motor to drive: every pulse asked for is kept, so headless runs and tests can see what
// a player would have felt.
class NullHapticDevice : public HapticDevice {
public:
    void Rumble(const HapticPulse& pulse) override { played_.push_back(pulse); }
    void Stop() override { ++stops_; }
    std::string Describe() const override { return "none"; }

    const std::vector<HapticPulse>& played() const { return played_; }
    int stops() const { return stops_; }

private:
    std::vector<HapticPulse> played_;
    int stops_ = 0;
};

}  // namespace gb::engine::app
