/*
 * Turns each vibration request into a list of pulses, each with a low-frequency strength, a
 * high-frequency strength and a length in seconds, and sends it to the haptics of the sound view.
 * The Impact overloads all end in Play, which drops the request when vibrations are off, the list
 * is empty or the view has no haptics. Enabled stays false until ApplySettings has created the
 * stored switch, so earlier requests are lost.
 */
#include "game/sound/Vibrations.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "game/sound/SoundsView.h"

namespace gb::sound {
using engine::app::HapticPulse;

namespace {
// NaN and infinity become 0, so a broken strength is silent instead of full.
float Unit(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 0.f;
}

// Negative times count as 0; 250 ms gives 0.25 s.
float Seconds(int milliseconds) {
    return static_cast<float>(std::max(0, milliseconds)) / 1000.f;
}

// One pulse per step; a step without its amplitude is silent.
template <class Amplitude>
float At(const std::vector<Amplitude>& amplitudes, std::size_t step) {
    return step < amplitudes.size() ? static_cast<float>(amplitudes[step]) : 0.f;
}
}  // namespace

HapticPulse Vibrations::Pulse(float intensity, float sharpness, float seconds) {
    const float strength = Unit(intensity);
    const float crisp = Unit(sharpness);
    // Sharpness splits the strength between the two motors, and the shares add up to it: intensity
    // 0.8 with sharpness 0.25 gives 0.6 low and 0.2 high.
    return {strength * (1 - crisp), strength * crisp, std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f};
}

std::vector<HapticPulse> Vibrations::PresetPulses(HapticType type) {
    switch (type) {
        case HapticType::None:
            return {};
        case HapticType::Selection:
            return {Pulse(0.3f, 1.f, 0.02f)};
        case HapticType::Success:
            // The zero-strength pulse in the middle is a gap: 0.05 s on, 0.06 s silent, then 0.08
            // s at twice the intensity.
            return {Pulse(0.5f, 0.6f, 0.05f), Pulse(0, 0, 0.06f), Pulse(1.f, 0.6f, 0.08f)};
        case HapticType::Warning:
            return {Pulse(1.f, 0.5f, 0.08f), Pulse(0, 0, 0.08f), Pulse(0.5f, 0.5f, 0.05f)};
        case HapticType::Failure:
            return {Pulse(0.8f, 0.3f, 0.06f), Pulse(0, 0, 0.05f), Pulse(0.8f, 0.3f, 0.06f), Pulse(0, 0, 0.05f),
                    Pulse(1.f, 0.2f, 0.12f)};
        case HapticType::LightImpact:
            return {Pulse(0.35f, 0.5f, 0.03f)};
        case HapticType::MediumImpact:
            return {Pulse(0.65f, 0.5f, 0.05f)};
        case HapticType::HeavyImpact:
            return {Pulse(1.f, 0.3f, 0.08f)};
        case HapticType::RigidImpact:
            return {Pulse(0.8f, 1.f, 0.03f)};
        case HapticType::SoftImpact:
            return {Pulse(0.6f, 0.f, 0.07f)};
    }
    return {};
}

void Vibrations::Inject(engine::di::Injector& in) {
    in(view_)(engine_);
}

void Vibrations::SetEnabled(bool enabled) {
    if (enabled_) enabled_->SetValue(enabled);
}

void Vibrations::Impact(HapticType type) {
    Play(PresetPulses(type));
}

void Vibrations::Impact(float intensity, float sharpness) {
    Play({Pulse(intensity, sharpness, kTransientSeconds)});
}

void Vibrations::Impact(float intensity, float sharpness, float duration) {
    Play({Pulse(intensity, sharpness, duration)});
}

void Vibrations::Impact(const AdvancedVibration& vibration) {
    std::vector<HapticPulse> pulses;
    const auto& rumble = vibration.rumbleWaveform;
    const auto& phone = vibration.androidWaveform;
    // The rumble waveform wins when both are filled in, as it sets the two motors separately; with
    // neither, a light impact plays.
    if (!rumble.pattern.empty()) {
        for (std::size_t i = 0; i < rumble.pattern.size(); ++i)
            pulses.push_back({Unit(At(rumble.lowFrequencyAmplitudes, i)), Unit(At(rumble.highFrequencyAmplitudes, i)),
                              Seconds(rumble.pattern[i])});
    } else if (!phone.pattern.empty()) {
        for (std::size_t i = 0; i < phone.pattern.size(); ++i) {
            // Amplitudes here run from 0 to 255, so 128 gives about 0.5, and both motors get the
            // same value.
            const float amplitude = Unit(At(phone.amplitudes, i) / 255.f);
            pulses.push_back({amplitude, amplitude, Seconds(phone.pattern[i])});
        }
    } else {
        pulses = PresetPulses(HapticType::LightImpact);
    }
    Play(std::move(pulses));
}

void Vibrations::ApplySettings(bool enabled) {
    enabled_.emplace(engine_->preferences(), "vibrations", enabled);
}

void Vibrations::Play(std::vector<HapticPulse> pulses) {
    if (!Enabled() || pulses.empty() || !view_->haptics) return;
    view_->haptics->PlaySequence(std::move(pulses));
}

}  // namespace gb::sound
