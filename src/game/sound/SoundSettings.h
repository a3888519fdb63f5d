/*
 * Holds the sound settings that GameSounds works from: start-up reads the switches and volumes,
 * and later calls read the tap. Reflect names each field to a visitor, so a new field needs a line
 * there.
 */
#pragma once
#include "game/sound/Audio.h"
#include "game/sound/HapticType.h"
#include "game/sound/Music.h"
#include "game/sound/SoundsAvailabilitySettings.h"

namespace gb::sound {

// Settings/SoundSettings: the first-run switches per platform, the master volumes, the theme
// and the tap every button makes.
struct SoundSettings {
    SoundsAvailabilitySettings iosDefaultSettings;
    SoundsAvailabilitySettings androidDefaultSettings;
    float masterMusicVolume = 1;   // 0..1
    float masterSoundsVolume = 1;  // 0..1
    Music music;
    // Played by GameSounds::Tap when the caller gives no sound of its own.
    Audio tap;
    HapticType tapVibro = HapticType::Selection;

    // Lets a derived settings object be destroyed correctly through a pointer to this type.
    virtual ~SoundSettings() = default;

    template <class V>
    static void Reflect(V& v) {
        v("iosDefaultSettings", &SoundSettings::iosDefaultSettings);
        v("androidDefaultSettings", &SoundSettings::androidDefaultSettings);
        v("masterMusicVolume", &SoundSettings::masterMusicVolume);
        v("masterSoundsVolume", &SoundSettings::masterSoundsVolume);
        v("music", &SoundSettings::music);
        v("tap", &SoundSettings::tap);
        v("tapVibro", &SoundSettings::tapVibro);
    }
};

}  // namespace gb::sound
