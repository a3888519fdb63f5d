#pragma once

namespace gb::engine::ui {

// Lets templates name the UI components ("Canvas", "RectTransform", "Image", ...).
void RegisterUiComponents();

}  // namespace gb::engine::ui
