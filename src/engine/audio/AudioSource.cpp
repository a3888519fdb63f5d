#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/scene/World.h"

namespace gb::engine::audio {
namespace {
constexpr float kMaxPitch = 3;
// Frame times add up in floats; a clip within a tenth of a millisecond of its end has ended.
constexpr float kTimeEpsilon = 1e-4f;

// The device of the engine that runs the source's world.
AudioDevice* Device(const AudioSource& source) {
    return &AudioDevice::Of(app::Engine::Of(source.gameObject()));
}
}  // namespace

AudioMixer* AudioSource::mixer() const {
    AudioDevice* device = Device(*this);
    return device ? &device->mixer() : nullptr;
}

std::shared_ptr<const AudioClip> AudioSource::clip() const {
    if (!clipFromCode_ && loadedPath_ != clipPath) {
        loadedPath_ = clipPath;
        clip_ = clipPath.empty() ? nullptr : AudioClip::Load(clipPath);
    }
    return clip_;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    clipFromCode_ = clip_ != nullptr;
    if (!clipFromCode_) loadedPath_.clear();
}

float AudioSource::Gain() const {
    AudioDevice* device = Device(*this);
    float level = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    if (!device) return 0;
    // A source routed to no group plays at its own volume.
    return outputGroup.empty() ? level : level * device->mixer().Gain(outputGroup);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!clip()) return;
    state_ = State::Waiting;
    delayLeft_ = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
    position_ = 0;
    if (delayLeft_ == 0) Begin();
}

void AudioSource::Begin() {
    state_ = State::Sounding;
    position_ = 0;
    playingPitch_ = std::isfinite(pitch) ? std::clamp(pitch, -kMaxPitch, kMaxPitch) : 1.f;
    sentGain_ = Gain();
    if (AudioDevice* device = Device(*this)) voice_ = device->Start(clip(), sentGain_, playingPitch_, loop);
}

void AudioSource::Stop() {
    if (voice_ != 0)
        if (AudioDevice* device = Device(*this)) device->Stop(voice_);
    voice_ = 0;
    state_ = State::Stopped;
    delayLeft_ = 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (state_ == State::Stopped) return;
    float dt = gameObject().world().clock().unscaledDeltaTime();
    if (state_ == State::Waiting) {
        delayLeft_ -= dt;
        if (delayLeft_ > kTimeEpsilon) return;
        Begin();
        return;
    }
    auto current = clip();
    float length = current ? current->length() : 0;
    position_ += dt * std::abs(playingPitch_);
    if (loop && length > 0) {
        position_ = std::fmod(position_, length);
    } else if (position_ + kTimeEpsilon >= length || playingPitch_ == 0) {
        // A silent pitch never gets anywhere; it ends like a clip that played out.
        Stop();
        position_ = std::min(position_, length);
        return;
    }
    float gain = Gain();
    if (gain != sentGain_) {
        sentGain_ = gain;
        if (AudioDevice* device = Device(*this)) device->SetGain(voice_, gain);
    }
}

}  // namespace gb::engine::audio
