#pragma once
#include "engine/camera/NoiseProfile.h"
#include "engine/camera/VcamExtension.h"

namespace gb::engine::camera {

// The noise stage of a virtual camera: smooth Perlin wandering of its position and rotation
// along its own axes, `profile` scaled by the two gains. A gain of 0 in amplitude stills the
// camera; the frequency gain speeds the wandering up or slows it down without a jump.
class VcamNoise : public VcamExtension {
public:
    NoiseProfile profile;
    float amplitudeGain = 1;
    float frequencyGain = 1;

    template <class V>
    static void Reflect(V& v) {
        v("profile", &VcamNoise::profile);
        v("amplitudeGain", &VcamNoise::amplitudeGain);
        v("frequencyGain", &VcamNoise::frequencyGain);
    }

    VcamStage Stage() const override { return VcamStage::Noise; }
    void Apply(const Vcam& vcam, CameraState& state, float deltaTime) override;

    // How far through the noise pattern the camera has come, in cycles.
    float phase() const { return phase_; }

private:
    float phase_ = 0;
};

}  // namespace gb::engine::camera
