#pragma once

namespace gb::sound {

// Which switches are on when the game runs for the first time.
struct SoundsAvailabilitySettings {
    bool musicEnabled = true;
    bool soundEnabled = true;
    bool vibrationEnabled = true;

    template <class V>
    static void Reflect(V& v) {
        v("musicEnabled", &SoundsAvailabilitySettings::musicEnabled);
        v("soundEnabled", &SoundsAvailabilitySettings::soundEnabled);
        v("vibrationEnabled", &SoundsAvailabilitySettings::vibrationEnabled);
    }
};

}  // namespace gb::sound
