/*
 * Adapts SettingsToggle to the vibration switch by supplying its type, its current state and the
 * way to change it, with the switch itself kept behind IVibrations.
 */
#pragma once
#include "game/sound/SettingsToggle.h"

namespace gb::sound {

class IVibrations;

class VibroSettingsToggle : public SettingsToggle {
public:
    template <class V>
    static void Reflect(V& v) {
        SettingsToggle::Reflect(v);
    }

    void Inject(engine::di::Injector& in) override;
    SettingsType Type() const override { return SettingsType::Vibration; }

protected:
    bool Current() const override;
    void Write(bool state) override;

private:
    IVibrations* vibrations_ = nullptr;
};

}  // namespace gb::sound
