#pragma once
#include <string>
#include <vector>

#include "engine/anim/ClipRef.h"

namespace gb::engine::anim {

// One clip of a mixer and the parameter value at which it plays alone.
struct MixerClip {
    ClipRef clip;
    float threshold = 0;

    template <class V>
    static void Reflect(V& v) {
        v("clip", &MixerClip::clip);
        v("threshold", &MixerClip::threshold);
    }
};

// Blends looping clips by one parameter: between two neighbouring thresholds the two clips mix
// linearly; below the first and above the last the end clip plays alone. The clips share one play
// time, each wrapping at its own length. A mixer fires no markers.
//   "drive": { "name": "Drive", "clips": [ { "clip": "Animations/CarDriveLeft", "threshold": 0 },
//                                          { "clip": "Animations/CarDriveStraight", "threshold": 0.5 },
//                                          { "clip": "Animations/CarDriveRight", "threshold": 1 } ] }
class LinearMixer {
public:
    std::string name = "Mixer";
    std::vector<MixerClip> clips;  // by threshold
    float parameter = 0;

    template <class V>
    static void Reflect(V& v) {
        v("name", &LinearMixer::name);
        v("clips", &LinearMixer::clips);
    }

    // The two clips the parameter falls between and the weight of the second (the first weighs 1 − it).
    // Both indices are equal at and beyond the ends; -1 without clips.
    struct Blend {
        int first = -1;
        int second = -1;
        float weight = 0;
    };
    Blend Weights() const;
    // The weight of clip `index` at the current parameter.
    float WeightOf(int index) const;
};

}  // namespace gb::engine::anim
