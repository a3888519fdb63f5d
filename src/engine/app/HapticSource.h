#pragma once
#include <cstddef>
#include <vector>

#include "engine/app/HapticPulse.h"
#include "engine/scene/Behaviour.h"

namespace gb::engine::app {

// Plays vibrations on the engine's haptic device: one pulse, or a waveform of pulses one after
// another. Time runs unscaled, like sound, so a pattern keeps its rhythm in slow motion.
//   { "type": "HapticSource" }
class HapticSource : public scene::Behaviour {
public:
    template <class V>
    static void Reflect(V&) {}

    // Replaces what is playing.
    void Play(const HapticPulse& pulse) { PlaySequence({pulse}); }
    void PlaySequence(std::vector<HapticPulse> pulses);
    void Stop();
    bool isPlaying() const { return !pulses_.empty(); }
    // Pulses handed to the device since creation.
    int played() const { return played_; }

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void StartNext();

    std::vector<HapticPulse> pulses_;
    std::size_t next_ = 0;  // the pulse to start when the current one ends
    float left_ = 0;        // seconds of the current pulse
    int played_ = 0;
};

}  // namespace gb::engine::app
