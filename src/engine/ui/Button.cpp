/*
 * Pointer clicks and scripted presses share Press, where the interactable check guards onClick.
 */
#include "engine/ui/Button.h"

namespace gb::engine::ui {

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace gb::engine::ui
