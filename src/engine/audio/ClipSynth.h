#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthTone.h"

namespace gb::engine::audio {

// A clip described by its notes instead of recorded, as assets/Audio/<Name>.json:
//   { "sampleRate": 22050, "tones": [ { "wave": "Square", "frequency": 660, "duration": 0.05 },
//                                     { "wave": "Sine", "frequency": 990, "duration": 0.08 } ] }
// Tones follow one another unless they give their own start; overlapping tones mix. A clip
// lasts until its last tone ends, or exactly `length` seconds when that is given (a music
// loop of whole bars), cutting off what runs past.
struct ClipSynth {
    static constexpr float kMaxLength = 120;  // seconds

    int sampleRate = 22050;
    float length = 0;
    std::vector<SynthTone> tones;

    template <class V>
    static void Reflect(V& v) {
        v("sampleRate", &ClipSynth::sampleRate);
        v("length", &ClipSynth::length);
        v("tones", &ClipSynth::tones);
    }

    // The mono clip; throws FormatError naming the tone for values no sound can be made of.
    std::shared_ptr<AudioClip> Render(std::string_view name) const;
};

}  // namespace gb::engine::audio
