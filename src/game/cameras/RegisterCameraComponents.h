#pragma once

namespace gb::cameras {

// Makes the game's camera behaviours nameable in templates and scenes.
void RegisterCameraComponents();

}  // namespace gb::cameras
