#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace gb::engine::audio {

// The sound card through SDL_mixer: every voice is a mixer channel. SDL_mixer has no pitch
// control, so a clip is resampled once per pitch it is played at (in steps of 1%) and the
// result kept while the clip lives.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;
    static constexpr int kRate = 44100;

    // nullptr with the reason in `error` when no sound card can be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;

    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    int activeVoices() const override;
    std::string Describe() const override { return description_; }
    void SetPaused(bool paused) override;

    // Resampled copies kept now.
    std::size_t cachedChunks() const { return chunks_.size(); }

private:
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Sint16> pcm;  // interleaved stereo at the device rate
        Mix_Chunk chunk{};
    };
    SdlAudioDevice() = default;
    std::shared_ptr<Chunk> ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    void DropUnusedChunks();
    int ChannelOf(VoiceId voice) const;

    std::string description_;
    int rate_ = kRate;
    std::map<std::pair<std::uint64_t, int>, std::shared_ptr<Chunk>> chunks_;  // by clip and pitch in 1%
    std::vector<VoiceId> channelVoice_;
    std::vector<std::shared_ptr<Chunk>> channelChunk_;  // what each channel may still be reading
};

}  // namespace gb::engine::audio
