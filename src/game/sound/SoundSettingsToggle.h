/*
 * Declares the settings control for sound effects, which supplies only the switch access and
 * leaves the rest to SettingsToggle.
 */
#pragma once
#include "game/sound/SettingsToggle.h"

namespace gb::sound {

class ISounds;

class SoundSettingsToggle : public SettingsToggle {
public:
    template <class V>
    static void Reflect(V& v) {
        SettingsToggle::Reflect(v);
    }

    void Inject(engine::di::Injector& in) override;
    // Tells listeners of SettingsChanged which switch moved.
    SettingsType Type() const override { return SettingsType::Sound; }

protected:
    bool Current() const override;
    void Write(bool state) override;

private:
    ISounds* sounds_ = nullptr;
};

}  // namespace gb::sound
