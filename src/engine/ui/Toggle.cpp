/*
 * Holds an on/off state and mirrors it in the check mark's enabled flag.
 */
#include "engine/ui/Toggle.h"

namespace gb::engine::ui {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    // Listeners run last, so they already see the new state and mark.
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::Awake() {
    Selectable::Awake();
    // Shows the starting state, which no setter call has announced.
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic.get()) mark->SetEnabled(isOn_);
}

}  // namespace gb::engine::ui
