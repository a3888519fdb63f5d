/*
 * Wires the close button, if one is set, to Close.
 */
#include "game/ui/SettingsWindow.h"

namespace gb::ui {

void SettingsWindow::Awake() {
    Window<>::Awake();
    if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
}

}  // namespace gb::ui
