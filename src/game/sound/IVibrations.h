#pragma once
#include "game/sound/AdvancedVibration.h"
#include "game/sound/HapticType.h"

namespace gb::sound {

// The phone's vibrations under the player's switch: every Impact does nothing while it is off.
class IVibrations {
public:
    virtual ~IVibrations() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Impact(HapticType type) = 0;
    // A short tap.
    virtual void Impact(float intensity, float sharpness) = 0;
    // Held for `duration` seconds.
    virtual void Impact(float intensity, float sharpness, float duration) = 0;
    virtual void Impact(const AdvancedVibration& vibration) = 0;
    // Creates the stored switch "local:vibrations" with this first-run value.
    virtual void ApplySettings(bool enabled) = 0;
};

}  // namespace gb::sound
