#pragma once
#include <optional>

#include "engine/di/Interfaces.h"
#include "game/ads/IAdSoundMuter.h"
#include "game/sound/ISounds.h"
#include "game/tools/PlayerPrefsStoredValue.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::audio {
class AudioMixer;
class AudioSource;
}  // namespace gb::engine::audio
namespace gb::engine::di {
class Injector;
}

namespace gb::sound {

class SoundsView;

// The mixer's two groups follow the stored switches: on, a group plays at its master level in
// decibels; off, at MinVolume. Muting silences the mixer alone, so a game closed or killed while
// muted (an ad on screen) keeps the player's switches as they were.
// It is also what an ad mutes: the advertiser silences the game through it while an ad plays.
class Sounds : public ISounds, public ads::IAdSoundMuter {
public:
    using Interfaces = engine::di::Interfaces<ISounds, ads::IAdSoundMuter>;
    static constexpr float MinVolume = -80;

    // The level of a group whose master volume is `volume01`: 1 is 0 dB, 0 is MinVolume.
    static float VolumeToDecibels(float volume01);

    void Inject(engine::di::Injector& in);

    bool SoundsEnabled() const override { return soundsEnabled_ && soundsEnabled_->Value(); }
    void SetSoundsEnabled(bool enabled) override;
    bool MusicEnabled() const override { return musicEnabled_ && musicEnabled_->Value(); }
    void SetMusicEnabled(bool enabled) override;
    void PlayTheme(std::shared_ptr<const engine::audio::AudioClip> clip, float volume) override;
    void PlaySound(std::shared_ptr<const engine::audio::AudioClip> clip, float volume, float pitch, float delay,
                   float duration) override;
    void Mute() override;
    void Unmute() override;
    void ApplySettings(bool music, bool sound) override;
    void SetMasterVolume(float musicVolume, float soundsVolume) override;

    bool IsMuted() const { return muted_; }
    // The theme now on the music source, or nullptr.
    std::shared_ptr<const engine::audio::AudioClip> CurrentTheme() const;

private:
    void ApplyLevels();

    SoundsView* view_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    std::optional<tools::PlayerPrefsStoredValue<bool>> musicEnabled_;
    std::optional<tools::PlayerPrefsStoredValue<bool>> soundsEnabled_;
    float soundsVolume_ = 0;  // dB when on
    float musicVolume_ = 0;
    bool muted_ = false;
};

}  // namespace gb::sound
