/*
 * Plays a held vibration through the game's sounds when Vibrate is called, for 0.3 seconds unless
 * the reflected data sets another duration.
 */
#pragma once
#include "game/sound/ContinuousVibration.h"
#include "game/sound/GameSounds.h"
#include "game/sound/TapVibrationButton.h"

namespace gb::sound {

class ContinuousVibrationButton : public TapVibrationButton {
public:
    ContinuousVibration vibration;

    template <class V>
    static void Reflect(V& v) {
        v("vibration", &ContinuousVibrationButton::vibration);
    }

    void Vibrate() override { Sounds().Haptic(vibration); }
};

}  // namespace gb::sound
