#pragma once
#include "engine/camera/NoiseProfile.h"

namespace gb::cameras {

// How hard and how fast a shake moves the camera: the gains the noise stage is brought to, over
// the noise pattern `shakeNoise`.
struct CameraNoise {
    float amplitudeGain = 1;
    float frequencyGain = 1;
    engine::camera::NoiseProfile shakeNoise;

    template <class V>
    static void Reflect(V& v) {
        v("amplitudeGain", &CameraNoise::amplitudeGain);
        v("frequencyGain", &CameraNoise::frequencyGain);
        v("shakeNoise", &CameraNoise::shakeNoise);
    }
};

}  // namespace gb::cameras
