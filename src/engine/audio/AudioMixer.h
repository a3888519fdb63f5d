#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gb::engine::audio {

// The mixer every source plays through: named groups ("music" and "sound") whose levels
// are set in decibels, the way the game's settings speak of them. 0 dB plays as recorded,
// -80 dB (or lower) is silence. A group's exposed parameter has the group's name.
class AudioMixer {
public:
    static constexpr float kSilentDb = -80;
    static constexpr float kMaxDb = 20;
    static constexpr const char* kMusic = "music";
    static constexpr const char* kSound = "sound";

    AudioMixer();

    // False (and nothing changes) for a parameter the mixer has not got; levels are kept
    // within -80..20 dB, and NaN is refused.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    // The linear gain of a group (0 for an unknown one).
    float Gain(std::string_view group) const;
    static float DecibelsToGain(float decibels);

private:
    std::map<std::string, float, std::less<>> levels_;
};

}  // namespace gb::engine::audio
