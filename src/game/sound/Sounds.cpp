/*
 * Turns the stored music and sound switches, the mute flag and the master volumes into two mixer
 * levels, and starts themes and one-shots on the sound view. ApplyLevels works out both levels
 * afresh from those inputs, so the setters need no fixed order among themselves. Until
 * ApplySettings has created the stored switches both read as off, so both groups get MinVolume and
 * PlaySound drops its clips.
 */
#include "game/sound/Sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"
#include "game/sound/SoundsView.h"

namespace gb::sound {
using engine::audio::AudioMixer;

float Sounds::VolumeToDecibels(float volume01) {
    // A NaN or infinite volume counts as full. The scale is linear in decibels: 0.5 gives (1 -
    // 0.5) * -80 = -40 dB.
    const float volume = std::isfinite(volume01) ? std::clamp(volume01, 0.f, 1.f) : 1.f;
    return (1 - volume) * MinVolume;
}

void Sounds::Inject(engine::di::Injector& in) {
    in(view_)(engine_);
}

void Sounds::SetSoundsEnabled(bool enabled) {
    if (soundsEnabled_) soundsEnabled_->SetValue(enabled);
}

void Sounds::SetMusicEnabled(bool enabled) {
    if (musicEnabled_) musicEnabled_->SetValue(enabled);
}

void Sounds::PlayTheme(std::shared_ptr<const engine::audio::AudioClip> clip, float volume) {
    engine::audio::AudioSource* source = view_->audioSource.get();
    if (!source) return;
    // Set before the early return below, so asking for the theme already playing still changes its
    // volume.
    source->volume = volume;
    // Going home twice must not restart the tune the player is listening to.
    if (clip && source->isPlaying() && source->clip() == clip) return;
    source->SetClip(std::move(clip));
    source->Play();
}

void Sounds::PlaySound(std::shared_ptr<const engine::audio::AudioClip> clip, float volume, float pitch, float delay,
                       float duration) {
    // The mute flag is not checked: a one-shot asked for while muted still starts, and the mixer
    // level keeps it quiet.
    if (!clip || !SoundsEnabled()) return;
    view_->PlayOneShot(std::move(clip), volume, pitch, delay, duration);
}

void Sounds::Mute() {
    muted_ = true;
    ApplyLevels();
}

void Sounds::Unmute() {
    muted_ = false;
    ApplyLevels();
}

void Sounds::ApplySettings(bool music, bool sound) {
    musicEnabled_.emplace(
        engine_->preferences(), "music", [this](const bool&) { ApplyLevels(); }, music);
    soundsEnabled_.emplace(
        engine_->preferences(), "sound", [this](const bool&) { ApplyLevels(); }, sound);
    // The switches report their first value while they are being made, before they can be read.
    ApplyLevels();
}

void Sounds::SetMasterVolume(float musicVolume, float soundsVolume) {
    soundsVolume_ = VolumeToDecibels(soundsVolume);
    musicVolume_ = VolumeToDecibels(musicVolume);
    ApplyLevels();
}

std::shared_ptr<const engine::audio::AudioClip> Sounds::CurrentTheme() const {
    auto* source = view_->audioSource.get();
    return source && source->isPlaying() ? source->clip() : nullptr;
}

void Sounds::ApplyLevels() {
    AudioMixer* mixer = view_->Mixer();
    if (!mixer) return;
    mixer->SetFloat(AudioMixer::kMusic, !muted_ && MusicEnabled() ? musicVolume_ : MinVolume);
    mixer->SetFloat(AudioMixer::kSound, !muted_ && SoundsEnabled() ? soundsVolume_ : MinVolume);
}

}  // namespace gb::sound
