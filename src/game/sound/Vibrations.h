#pragma once
#include <optional>
#include <vector>

#include "engine/app/HapticPulse.h"
#include "engine/di/Interfaces.h"
#include "game/sound/IVibrations.h"
#include "game/tools/PlayerPrefsStoredValue.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
}

namespace gb::sound {

class SoundsView;

// Vibrations played on the haptics of the sound view. Presets are fixed pulses, as the phones'
// own presets are; a transient tap lasts kTransientSeconds.
class Vibrations : public IVibrations {
public:
    using Interfaces = engine::di::Interfaces<IVibrations>;
    static constexpr float kTransientSeconds = 0.04f;

    // The pulses a preset plays (none for HapticType::None).
    static std::vector<engine::app::HapticPulse> PresetPulses(HapticType type);
    // A vibration of this strength and crispness: sharp ones drive the high-frequency motor.
    static engine::app::HapticPulse Pulse(float intensity, float sharpness, float seconds);

    void Inject(engine::di::Injector& in);

    bool Enabled() const override { return enabled_ && enabled_->Value(); }
    void SetEnabled(bool enabled) override;
    void Impact(HapticType type) override;
    void Impact(float intensity, float sharpness) override;
    void Impact(float intensity, float sharpness, float duration) override;
    void Impact(const AdvancedVibration& vibration) override;
    void ApplySettings(bool enabled) override;

private:
    void Play(std::vector<engine::app::HapticPulse> pulses);

    SoundsView* view_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    std::optional<tools::PlayerPrefsStoredValue<bool>> enabled_;
};

}  // namespace gb::sound
