#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Behaviour.h"

namespace gb::engine::audio {

// Plays a clip through one of the mixer's groups, at a volume and pitch, after an optional
// delay. Time runs unscaled: sounds and music do not slow down with the game. The source
// keeps the timeline itself, so `isPlaying` turns false when the clip has played out in
// headless runs too.
//   { "type": "AudioSource", "clip": "Audio/Theme", "loop": true, "outputGroup": "music" }
class AudioSource : public scene::Behaviour {
public:
    std::string clipPath;  // resource path, "Audio/<Name>"
    float volume = 1;      // 0..1
    float pitch = 1;       // -3..3; applies from the next Play
    bool loop = false;
    bool playOnAwake = false;
    std::string outputGroup = AudioMixer::kSound;

    template <class V>
    static void Reflect(V& v) {
        v("clip", &AudioSource::clipPath);
        v("volume", &AudioSource::volume);
        v("pitch", &AudioSource::pitch);
        v("loop", &AudioSource::loop);
        v("playOnAwake", &AudioSource::playOnAwake);
        v("outputGroup", &AudioSource::outputGroup);
    }

    // The clip to play: one set in code, else the one at `clipPath`.
    std::shared_ptr<const AudioClip> clip() const;
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Starts from the beginning (restarting a playing clip); nothing without a clip.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();

    // Waiting out its delay or sounding.
    bool isPlaying() const { return state_ != State::Stopped; }
    // Seconds into the clip (at normal pitch).
    float time() const { return position_; }
    // The mixer whose groups this source plays through; nullptr where no engine runs.
    AudioMixer* mixer() const;

    // With playOnAwake, plays each time the object becomes active (pooled sounds replay).
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    enum class State { Stopped, Waiting, Sounding };
    float Gain() const;
    void Begin();

    mutable std::shared_ptr<const AudioClip> clip_;
    mutable std::string loadedPath_;
    bool clipFromCode_ = false;
    State state_ = State::Stopped;
    float delayLeft_ = 0;
    float position_ = 0;
    float playingPitch_ = 1;
    float sentGain_ = -1;
    AudioDevice::VoiceId voice_ = 0;
};

}  // namespace gb::engine::audio
