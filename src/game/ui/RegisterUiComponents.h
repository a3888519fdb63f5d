#pragma once

namespace gb::ui {

// Lets templates name the window framework's components (and the engine's UI components).
void RegisterUiComponents();

}  // namespace gb::ui
