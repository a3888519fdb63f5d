#pragma once
#include <algorithm>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace gb::engine::audio {

// The headless sound card: voices are kept and counted, nothing is heard. Ids only grow, so the
// list stays sorted as they are added; it keeps its room, so a sound played on every shot of a
// headless battle allocates nothing once the most voices at a time have been heard.
class NullAudioDevice : public AudioDevice {
public:
    VoiceId Start(const std::shared_ptr<const AudioClip>&, float, float, bool) override {
        VoiceId id = NextVoiceId();
        voices_.push_back(id);
        return id;
    }
    void SetGain(VoiceId, float) override {}
    void Stop(VoiceId voice) override {
        auto it = std::lower_bound(voices_.begin(), voices_.end(), voice);
        if (it != voices_.end() && *it == voice) voices_.erase(it);
    }
    int activeVoices() const override { return static_cast<int>(voices_.size()); }
    std::string Describe() const override { return "none"; }

private:
    std::vector<VoiceId> voices_;  // ascending
};

}  // namespace gb::engine::audio
