/*
 * Turns a list of tone descriptions into one mono sample buffer. Render works in two passes: the
 * first validates the tones and lays them on a timeline, the second adds each tone's wave into a
 * silent buffer. The buffer can be sized once because the first pass has already found the total
 * length. Sums are clamped at the end, after all overlaps are mixed.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Error.h"

namespace gb::engine::audio {
namespace {
constexpr float kTwoPi = 6.28318530718f;

void Check(bool ok, std::string_view clip, std::size_t tone, const std::string& what) {
    if (!ok) throw FormatError("Clip " + std::string(clip) + ", tone " + std::to_string(tone) + ": " + what);
}

bool Audible(float hz) {
    return std::isfinite(hz) && hz >= 20 && hz <= 20000;
}

// Phase counts cycles, so only its fraction matters: a triangle gives -1 at 0, 0 at 0.25 and 1 at
// 0.5. Noise ignores phase and advances the caller's generator state instead.
float Wave(Waveform wave, float phase, std::uint32_t& noise) {
    float p = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * p);
        case Waveform::Square:
            return p < 0.5f ? 1.f : -1.f;
        case Waveform::Triangle:
            return 1.f - 4.f * std::abs(p - 0.5f);
        case Waveform::Saw:
            return 2.f * p - 1.f;
        case Waveform::Noise:
            // A fixed generator: the same description always gives the same sound.
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 up to just under 2, so
            // the result lies in [-1, 1).
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.f;
    }
    return 0;
}

}  // namespace

std::shared_ptr<AudioClip> ClipSynth::Render(std::string_view name) const {
    if (sampleRate < 8000 || sampleRate > 48000)
        throw FormatError("Clip " + std::string(name) + ": sampleRate must be between 8000 and 48000");
    if (tones.empty()) throw FormatError("Clip " + std::string(name) + " has no tones");
    std::vector<float> starts;
    float cursor = 0, total = 0;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const SynthTone& t = tones[i];
        Check(std::isfinite(t.duration) && t.duration > 0 && t.duration <= kMaxLength, name, i,
              "duration must be positive and at most " + std::to_string(static_cast<int>(kMaxLength)) + " s");
        Check(t.wave == Waveform::Noise || Audible(t.frequency), name, i, "frequency must be between 20 and 20000 Hz");
        Check(t.frequencyEnd == 0 || Audible(t.frequencyEnd), name, i,
              "frequencyEnd must be 0 or between 20 and 20000 Hz");
        Check(std::isfinite(t.volume) && t.volume >= 0 && t.volume <= 1, name, i, "volume must be between 0 and 1");
        Check(std::isfinite(t.attack) && std::isfinite(t.release) && t.attack >= 0 && t.release >= 0, name, i,
              "attack and release must not be negative");
        Check(std::isfinite(t.start), name, i, "start must be a number");
        // The cursor is the end of the previous tone in list order, even if that one gave its own
        // start. Tones of 0.05 s and 0.08 s without starts begin at 0 and 0.05, for a total of
        // 0.13 s.
        float start = t.start < 0 ? cursor : t.start;
        starts.push_back(start);
        cursor = start + t.duration;
        total = std::max(total, cursor);
    }
    if (!std::isfinite(length) || length < 0 || length > kMaxLength)
        throw FormatError("Clip " + std::string(name) + ": length must be between 0 and 120 s");
    // A given length replaces the computed one both ways: a longer one leaves silence at the end,
    // a shorter one cuts tones off through the bounds check in the mixing loop.
    if (length > 0) total = length;
    if (total > kMaxLength) throw FormatError("Clip " + std::string(name) + " is longer than 120 s");

    auto rate = static_cast<float>(sampleRate);
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(total * rate)), 0.f);
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const SynthTone& t = tones[i];
        auto first = static_cast<std::size_t>(starts[i] * rate);
        auto count = static_cast<std::size_t>(t.duration * rate);
        float endHz = t.frequencyEnd > 0 ? t.frequencyEnd : t.frequency;
        float phase = 0;
        // Seeding by tone index makes two noise tones in one clip differ, yet repeat identically
        // on the next render.
        std::uint32_t noise = 0x9e3779b9u + static_cast<std::uint32_t>(i);
        for (std::size_t k = 0; k < count && first + k < samples.size(); ++k) {
            float time = static_cast<float>(k) / rate;
            float envelope = 1;
            // The smaller of the two ramps wins. With duration 0.1, attack 0.005 and release 0.05,
            // the level is half at 0.0025 s and again at 0.075 s.
            if (t.attack > 0) envelope = std::min(envelope, time / t.attack);
            if (t.release > 0) envelope = std::min(envelope, (t.duration - time) / t.release);
            samples[first + k] += Wave(t.wave, phase, noise) * t.volume * std::max(envelope, 0.f);
            // Adding up the phase step by step keeps the wave continuous while the frequency
            // slides; computing it as frequency times time would bend the slide.
            phase += (t.frequency + (endHz - t.frequency) * time / t.duration) / rate;
        }
    }
    for (float& s : samples) s = std::clamp(s, -1.f, 1.f);
    return std::make_shared<AudioClip>(std::string(name), std::move(samples), 1, sampleRate);
}

}  // namespace gb::engine::audio
