#pragma once

namespace gb::engine::camera {

// Makes the virtual-camera components nameable in templates and scenes.
void RegisterCameraComponents();

}  // namespace gb::engine::camera
