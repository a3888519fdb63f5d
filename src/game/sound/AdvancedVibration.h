#pragma once
#include <string>
#include <vector>

namespace gb::sound {

// A vibration pattern for each kind of device. Waveforms list their steps' lengths in
// milliseconds with one amplitude per step; on the desktop and through SDL the rumble waveform
// plays, the phone's waveform where there is no rumble waveform, and a light impact where there
// is neither.
struct AdvancedVibration {
    struct AndroidWaveform {
        std::vector<int> pattern;     // ms per step
        std::vector<int> amplitudes;  // 0..255 per step
        template <class V>
        static void Reflect(V& v) {
            v("pattern", &AndroidWaveform::pattern);
            v("amplitudes", &AndroidWaveform::amplitudes);
        }
    };
    struct RumbleWaveform {
        std::vector<int> pattern;                   // ms per step
        std::vector<float> lowFrequencyAmplitudes;  // 0..1 per step
        std::vector<float> highFrequencyAmplitudes;
        template <class V>
        static void Reflect(V& v) {
            v("pattern", &RumbleWaveform::pattern);
            v("lowFrequencyAmplitudes", &RumbleWaveform::lowFrequencyAmplitudes);
            v("highFrequencyAmplitudes", &RumbleWaveform::highFrequencyAmplitudes);
        }
    };

    std::string iosPattern;  // the haptic pattern text of iOS phones (AHAP)
    AndroidWaveform androidWaveform;
    RumbleWaveform rumbleWaveform;

    template <class V>
    static void Reflect(V& v) {
        v("iosPattern", &AdvancedVibration::iosPattern);
        v("androidWaveform", &AdvancedVibration::androidWaveform);
        v("rumbleWaveform", &AdvancedVibration::rumbleWaveform);
    }
};

}  // namespace gb::sound
