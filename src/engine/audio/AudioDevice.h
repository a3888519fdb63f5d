#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::audio {

// Where sources send their sound: voices started, re-levelled and stopped by id. The
// sources keep the timeline (delays, ends), so a voice lasts exactly as long in headless
// runs, where the null device plays nothing, as it does on a real sound card.
class AudioDevice {
public:
    using VoiceId = std::uint64_t;

    virtual ~AudioDevice() = default;

    // A new voice of `clip` at linear `gain`; `pitch` scales speed and pitch (negative
    // plays backwards, 0 is silence). Never 0.
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // Stopping a voice that has ended, or was never started, does nothing.
    virtual void Stop(VoiceId voice) = 0;
    // Voices sounding now (the null device counts the ones it pretends to play).
    virtual int activeVoices() const = 0;
    virtual std::string Describe() const = 0;
    // Holds every voice while the application is in the background.
    virtual void SetPaused(bool paused) { (void)paused; }

    AudioMixer& mixer() { return mixer_; }

    // Gives the engine its device: SDL_mixer's when `withSound` and a sound card opens (the
    // null one, with a warning, when none does), else the null one. The device falls silent
    // while the engine reports the application paused.
    static AudioDevice& Install(app::Engine& engine, bool withSound);
    // The engine's device; the null one when none was installed.
    static AudioDevice& Of(app::Engine& engine);

protected:
    VoiceId NextVoiceId() { return nextVoice_++; }

private:
    AudioMixer mixer_;
    VoiceId nextVoice_ = 1;
};

}  // namespace gb::engine::audio
