/*
 * Plays its own per-device vibration pattern through the game's sounds when Vibrate is called.
 */
#pragma once
#include "game/sound/AdvancedVibration.h"
#include "game/sound/GameSounds.h"
#include "game/sound/TapVibrationButton.h"

namespace gb::sound {

class AdvancedVibrationButton : public TapVibrationButton {
public:
    AdvancedVibration vibration;

    // Visits the pattern alone; nothing is forwarded to the base class.
    template <class V>
    static void Reflect(V& v) {
        v("vibration", &AdvancedVibrationButton::vibration);
    }

    void Vibrate() override { Sounds().Haptic(vibration); }
};

}  // namespace gb::sound
