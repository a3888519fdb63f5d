#pragma once
#include <set>

#include "engine/audio/AudioDevice.h"

namespace gb::engine::audio {

// The headless sound card: voices are kept and counted, nothing is heard.
class NullAudioDevice : public AudioDevice {
public:
    VoiceId Start(const std::shared_ptr<const AudioClip>&, float, float, bool) override {
        VoiceId id = NextVoiceId();
        voices_.insert(id);
        return id;
    }
    void SetGain(VoiceId, float) override {}
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    int activeVoices() const override { return static_cast<int>(voices_.size()); }
    std::string Describe() const override { return "none"; }

private:
    std::set<VoiceId> voices_;
};

}  // namespace gb::engine::audio
