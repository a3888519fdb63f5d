#pragma once
#include "engine/core/EnumNames.h"

namespace gb::engine::audio {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };
GB_ENUM_NAMES(Waveform, Sine, Square, Triangle, Saw, Noise)

// One note of a synthesised clip: a wave whose pitch slides from `frequency` to
// `frequencyEnd` (0: no slide), shaped by a linear attack and release.
struct SynthTone {
    Waveform wave = Waveform::Sine;
    float frequency = 440;  // Hz
    float frequencyEnd = 0;
    float start = -1;  // seconds into the clip; negative: right after the previous tone
    float duration = 0.1f;
    float volume = 0.5f;  // 0..1
    float attack = 0.005f;
    float release = 0.05f;

    template <class V>
    static void Reflect(V& v) {
        v("wave", &SynthTone::wave);
        v("frequency", &SynthTone::frequency);
        v("frequencyEnd", &SynthTone::frequencyEnd);
        v("start", &SynthTone::start);
        v("duration", &SynthTone::duration);
        v("volume", &SynthTone::volume);
        v("attack", &SynthTone::attack);
        v("release", &SynthTone::release);
    }
};

}  // namespace gb::engine::audio
