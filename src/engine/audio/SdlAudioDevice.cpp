/*
 * Plays clips on SDL_mixer channels, converting each one first to 16-bit stereo at the device
 * rate. Start gets a converted chunk from the cache, or makes one, and records which voice and
 * chunk occupy the channel. SetGain and Stop look the channel up again from the voice id, so an id
 * whose channel was taken over does nothing. SDL_mixer reads the sample memory while it plays, so
 * chunks must outlive their playback.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace gb::engine::audio {
namespace {
constexpr int kOutputChannels = 2;
// At 44100 Hz, 1024 frames are about 23 ms of sound per buffer.
constexpr int kBufferFrames = 1024;

Sint16 ToPcm(float sample) {
    return static_cast<Sint16>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767.f));
}
// SDL_mixer volumes are integers from 0 to 128, so a gain of 0.5 becomes 64 and gains above 1
// count as 1.
int ToVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL cannot start its audio: ") + SDL_GetError();
        return nullptr;
    }
    // The format is fixed (allowed changes 0): SDL converts for the card, chunks stay simple.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        error = std::string("no sound card: ") + Mix_GetError();
        // Balances the successful SDL_InitSubSystem above, since no device exists whose destructor
        // would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    int channels = Mix_AllocateChannels(kChannels);
    // Both tables are sized by the count SDL_mixer granted, and are indexed by channel; voice 0
    // means the channel is free.
    device->channelVoice_.assign(static_cast<std::size_t>(channels), 0);
    device->channelChunk_.resize(static_cast<std::size_t>(channels));
    const char* driver = SDL_GetCurrentAudioDriver();
    device->description_ = std::string("SDL_mixer on ") + (driver ? driver : "?") + ", " + std::to_string(kRate) +
                           " Hz, " + std::to_string(channels) + " channels";
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Playback must be halted and the device closed before the chunks go, because the mixer reads
    // their memory directly.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    channelChunk_.clear();
    chunks_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlAudioDevice::Chunk> SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip,
                                                                float pitch) {
    // The pitch becomes hundredths, which is also the cache key: 1.234 and 1.23 both give 123 and
    // share a chunk. The sign stays in the key, as a negative pitch is rendered backwards.
    int cents = static_cast<int>(std::lround(pitch * 100));
    auto key = std::make_pair(clip->id(), cents);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    DropUnusedChunks();

    auto chunk = std::make_shared<Chunk>();
    chunk->clip = clip;
    float speed = std::abs(static_cast<float>(cents) / 100.f);
    // Source frames per output frame: the pitch, and the clip's rate against the card's.
    double step = speed * static_cast<double>(clip->sampleRate()) / rate_;
    std::size_t frames = clip->frameCount();
    auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    const auto& in = clip->samples();
    int channels = clip->channels();
    chunk->pcm.resize(outFrames * kOutputChannels);
    for (std::size_t j = 0; j < outFrames; ++j) {
        double at = static_cast<double>(j) * step;
        // Backward playback starts at the last frame and walks toward the first.
        if (cents < 0) at = static_cast<double>(frames - 1) - at;
        auto i0 = static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(frames - 1)));
        // The last frame has no successor, so it is blended with itself instead of reading past
        // the end.
        std::size_t i1 = std::min(i0 + 1, frames - 1);
        auto t = static_cast<float>(at - static_cast<double>(i0));
        for (int c = 0; c < kOutputChannels; ++c) {
            int from = std::min(c, channels - 1);  // mono plays on both sides
            float a = in[i0 * channels + from], b = in[i1 * channels + from];
            chunk->pcm[j * kOutputChannels + c] = ToPcm(a + (b - a) * t);
        }
    }
    // Zero tells SDL_mixer that it does not own the buffer. The pcm vector does, and must not be
    // resized from here on, or abuf would dangle.
    chunk->chunk.allocated = 0;
    chunk->chunk.abuf = reinterpret_cast<Uint8*>(chunk->pcm.data());
    chunk->chunk.alen = static_cast<Uint32>(chunk->pcm.size() * sizeof(Sint16));
    chunk->chunk.volume = MIX_MAX_VOLUME;
    chunks_.emplace(key, chunk);
    return chunk;
}

// Resampled copies of clips that are gone, and that no channel may still be reading.
void SdlAudioDevice::DropUnusedChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // A use count of 1 means just the cache holds the chunk; an entry in channelChunk_ would
        // raise it.
        if (it->second->clip.expired() && it->second.use_count() == 1) {
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

AudioDevice::VoiceId SdlAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch,
                                           bool loop) {
    // The caller gets a fresh id even if nothing can sound; such an id matches no channel, so
    // later calls with it do nothing.
    VoiceId id = NextVoiceId();
    // A pitch nearer to 0 than 0.005 rounds to 0 hundredths, which would make the resampling step
    // 0.
    if (!clip || clip->frameCount() == 0 || std::lround(pitch * 100) == 0 || !std::isfinite(pitch)) return id;
    auto chunk = ChunkFor(clip, pitch);
    // A very short clip at high pitch can shrink to nothing: 1 frame at pitch 3 and equal rates
    // gives 0 output frames.
    if (chunk->pcm.empty()) return id;
    int channel = Mix_PlayChannel(-1, &chunk->chunk, loop ? -1 : 0);
    // Every channel busy: this voice stays silent rather than cutting another one off.
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return id;
    Mix_Volume(channel, ToVolume(gain));
    channelVoice_[static_cast<std::size_t>(channel)] = id;
    // Taking the table slot also releases the chunk of the voice that last used this channel.
    channelChunk_[static_cast<std::size_t>(channel)] = std::move(chunk);
    return id;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    // A channel SDL_mixer reused for a newer voice no longer belongs to this one.
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return voice != 0 && it != channelVoice_.end() ? static_cast<int>(it - channelVoice_.begin()) : -1;
}

void SdlAudioDevice::SetGain(VoiceId voice, float gain) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToVolume(gain));
}

void SdlAudioDevice::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<std::size_t>(channel)] = 0;
    channelChunk_[static_cast<std::size_t>(channel)].reset();
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

int SdlAudioDevice::activeVoices() const {
    int count = 0;
    // A voice that ran out keeps its id in the table until its channel is reused, so the mixer is
    // asked as well.
    for (std::size_t c = 0; c < channelVoice_.size(); ++c)
        if (channelVoice_[c] != 0 && Mix_Playing(static_cast<int>(c))) ++count;
    return count;
}

}  // namespace gb::engine::audio
