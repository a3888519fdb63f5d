#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gb::engine::audio {

// A sound held in memory as float samples (interleaved when stereo). Clips come from
// assets/Audio/: a small WAV file, or a JSON description synthesised at load.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    const std::string& name() const { return name_; }
    std::uint64_t id() const { return id_; }
    const std::vector<float>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds at normal pitch.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(sampleRate_); }

    // The clip at a resource path ("Audio/Tap"): "<path>.json" is synthesised, "<path>.wav"
    // decoded. Shared and cached; nullptr with one error line per path when missing or invalid.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // A WAV file's sound; nullptr with the reason in `error`.
    static std::shared_ptr<AudioClip> FromWav(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                              std::string& error);
    static void ClearCache();

private:
    std::string name_;
    std::uint64_t id_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace gb::engine::audio
