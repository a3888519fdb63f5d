/*
 * Keeps a toggle control and a stored switch in step: Start shows the current value, and a change
 * by the player is written and then announced.
 */
#include "game/sound/SettingsToggle.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "game/sound/SettingsChanged.h"

namespace gb::sound {

void SettingsToggle::Inject(engine::di::Injector& in) {
    in(signalBus_);
}

void SettingsToggle::Awake() {
    toggle_.Reset(gameObject().GetComponent<engine::ui::Toggle>());
}

void SettingsToggle::Start() {
    if (!toggle_) return;
    // With inverted set and the feature on, this is false == true, so the control shows off.
    // Setting it without notifying avoids a needless write and signal.
    toggle_->SetIsOnWithoutNotify(!inverted == Current());
    listener_ = toggle_->onValueChanged.AddListener([this](bool isOn) { OnToggleChanged(isOn); });
}

void SettingsToggle::OnDestroy() {
    if (toggle_ && listener_) toggle_->onValueChanged.RemoveListener(listener_);
}

void SettingsToggle::OnToggleChanged(bool isOn) {
    const bool state = inverted ? !isOn : isOn;
    Write(state);
    // Fired after Write, so a listener that reads the switch sees the new value. The signal
    // carries the feature's state, not the control's.
    signalBus_->Fire(SettingsChanged{Type(), state});
}

}  // namespace gb::sound
