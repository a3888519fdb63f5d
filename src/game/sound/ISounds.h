#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace gb::sound {

// Sounds and music through the mixer's "sound" and "music" groups, under the player's switches.
class ISounds {
public:
    virtual ~ISounds() = default;
    virtual bool SoundsEnabled() const = 0;
    virtual void SetSoundsEnabled(bool enabled) = 0;
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    // Loops `clip` on the music source; a theme already playing carries on.
    virtual void PlayTheme(std::shared_ptr<const engine::audio::AudioClip> clip, float volume) = 0;
    // A one-shot after `delay` seconds for `duration` seconds (below 0 or past its end: the
    // whole clip). Nothing when the clip is absent or sounds are switched off.
    virtual void PlaySound(std::shared_ptr<const engine::audio::AudioClip> clip, float volume, float pitch, float delay,
                           float duration) = 0;
    // Silences both groups (while an ad plays) without touching the player's switches.
    virtual void Mute() = 0;
    virtual void Unmute() = 0;
    // Creates the stored switches ("local:music", "local:sound") with these first-run values.
    virtual void ApplySettings(bool music, bool sound) = 0;
    // Levels for the groups when on, from master volumes in 0..1.
    virtual void SetMasterVolume(float musicVolume, float soundsVolume) = 0;
};

}  // namespace gb::sound
