#pragma once

namespace gb::engine::app {

// One stretch of vibration: the strengths (0..1) of the low- and high-frequency motors of a
// rumble, for `seconds`. Devices with a single motor use the stronger of the two.
struct HapticPulse {
    float lowFrequency = 0;
    float highFrequency = 0;
    float seconds = 0;
};

}  // namespace gb::engine::app
