#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/sound/SettingsType.h"

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di

namespace gb::sound {

// A settings-window control over one switch. With `inverted` (the default) the control reads
// "off": it shows on while the feature is off, and turning it on switches the feature off.
class SettingsToggle : public engine::scene::Behaviour {
public:
    bool inverted = true;

    template <class V>
    static void Reflect(V& v) {
        v("inverted", &SettingsToggle::inverted);
    }

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual SettingsType Type() const = 0;

protected:
    virtual bool Current() const = 0;
    virtual void Write(bool state) = 0;

private:
    void OnToggleChanged(bool isOn);

    engine::di::SignalBus* signalBus_ = nullptr;
    engine::scene::Ref<engine::ui::Toggle> toggle_;
    int listener_ = 0;
};

}  // namespace gb::sound
