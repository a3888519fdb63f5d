/*
 * A button that plays one preset vibration through GameSounds, with the preset set per button by
 * the reflected field and LightImpact used otherwise.
 */
#pragma once
#include "game/sound/GameSounds.h"
#include "game/sound/HapticType.h"
#include "game/sound/TapVibrationButton.h"

namespace gb::sound {

class PresetVibrationButton : public TapVibrationButton {
public:
    HapticType vibrationType = HapticType::LightImpact;

    template <class V>
    static void Reflect(V& v) {
        v("vibrationType", &PresetVibrationButton::vibrationType);
    }

    void Vibrate() override { Sounds().Haptic(vibrationType); }
};

}  // namespace gb::sound
