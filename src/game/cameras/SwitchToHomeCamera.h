#pragma once
#include "game/cameras/SwitchCameraCommand.h"

namespace gb::cameras {

// The crafting room's camera; it follows nothing.
class SwitchToHomeCamera : public SwitchCameraCommand {
public:
    SwitchToHomeCamera() : SwitchCameraCommand(CameraType::Home, false) {}
};

}  // namespace gb::cameras
