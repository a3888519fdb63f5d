#include "game/ui/OneClickButton.h"

namespace gb::ui {

void OneClickButton::Press() {
    // A click the button would not pass on (it is not interactable) does not use it up.
    if (pressed_ || !IsInteractable()) return;
    pressed_ = true;
    Button::Press();
}

}  // namespace gb::ui
