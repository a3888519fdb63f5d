/*
 * Keeps a decibel level per named group and converts it to linear gain on request. The constructor
 * creates the groups and nothing adds more, so a failed lookup means an unknown name.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace gb::engine::audio {

AudioMixer::AudioMixer() : levels_{{kMusic, 0.f}, {kSound, 0.f}} {}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = levels_.find(parameter);
    if (it == levels_.end() || std::isnan(decibels)) return false;
    float level = std::clamp(decibels, kSilentDb, kMaxDb);
    it->second = level;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    auto it = levels_.find(parameter);
    if (it == levels_.end()) return std::nullopt;
    return it->second;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Written as a negation so that NaN gives silence as well.
    if (!(decibels > kSilentDb)) return 0;
    // Every 20 dB is a factor of ten: -20 gives 0.1, 0 gives 1 and the maximum of 20 gives 10.
    return std::pow(10.f, std::min(decibels, kMaxDb) / 20.f);
}

float AudioMixer::Gain(std::string_view group) const {
    auto it = levels_.find(group);
    return it == levels_.end() ? 0.f : DecibelsToGain(it->second);
}

}  // namespace gb::engine::audio
