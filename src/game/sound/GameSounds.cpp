/*
 * Turns requests for sounds, themes and vibrations into calls on the injected sound and vibration
 * services. Inject has to run first, because Initialize and the play and haptic calls use the
 * pointers it fills. A sound or theme described by settings goes through ClipAt, which keeps clips
 * by path, while a ready-made clip goes straight to the service.
 */
#include "game/sound/GameSounds.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "game/sound/ISounds.h"
#include "game/sound/IVibrations.h"
#include "game/sound/SoundSettings.h"

namespace gb::sound {
void GameSounds::Inject(engine::di::Injector& in) {
    SoundSettings* settings = nullptr;
    engine::app::Engine* engine = nullptr;
    in(sounds_)(vibrations_)(settings)(engine);
    settings_ = settings;
    platform_ = engine->info().platform;
}

void GameSounds::Initialize() {
    const SoundSettings& settings = Settings();
    sounds_->SetMasterVolume(settings.masterMusicVolume, settings.masterSoundsVolume);
    const SoundsAvailabilitySettings& defaults =
        platform_ == engine::core::PlatformKind::IOS ? settings.iosDefaultSettings : settings.androidDefaultSettings;
    sounds_->ApplySettings(defaults.musicEnabled, defaults.soundEnabled);
    vibrations_->ApplySettings(defaults.vibrationEnabled);
}

std::shared_ptr<const engine::audio::AudioClip> GameSounds::ClipAt(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    // Load's result is stored under its path, so later plays find it in the map and do no loading.
    return clips_.emplace(path, engine::audio::AudioClip::Load(path)).first->second;
}

void GameSounds::Tap(const Audio* overrideSound) {
    // The override replaces only the sound; the vibration comes from the settings either way.
    Play(overrideSound ? *overrideSound : Settings().tap);
    Haptic(Settings().tapVibro);
}

void GameSounds::Play(std::shared_ptr<const engine::audio::AudioClip> clip) {
    // Full volume, normal pitch, no delay; a duration of -1 asks for the whole clip.
    sounds_->PlaySound(std::move(clip), 1, 1, 0, -1);
}

void GameSounds::Play(const Audio& sound) {
    // Limits of 0.9 and 1.1 draw a pitch between them. Equal or reversed limits, such as 1 and 1,
    // use minPitch and leave the generator where it was.
    const float pitch =
        sound.minPitch < sound.maxPitch ? pitches_.Range(sound.minPitch, sound.maxPitch) : sound.minPitch;
    sounds_->PlaySound(ClipAt(sound.clip), sound.volume, pitch, 0, -1);
}

void GameSounds::Play(const Music& music) {
    sounds_->PlayTheme(ClipAt(music.clip), music.volume);
}

void GameSounds::Haptic(HapticType type) {
    vibrations_->Impact(type);
}

void GameSounds::Haptic(const Vibration& vibration) {
    vibrations_->Impact(vibration.intensity, vibration.sharpness);
}

void GameSounds::Haptic(const ContinuousVibration& vibration) {
    vibrations_->Impact(vibration.intensity, vibration.sharpness, vibration.duration);
}

void GameSounds::Haptic(const AdvancedVibration& vibration) {
    vibrations_->Impact(vibration);
}

}  // namespace gb::sound
