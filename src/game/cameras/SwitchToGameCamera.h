#pragma once
#include "game/cameras/SwitchCameraCommand.h"

namespace gb::cameras {

// The battle's camera, framing the arena around the player car.
class SwitchToGameCamera : public SwitchCameraCommand {
public:
    SwitchToGameCamera() : SwitchCameraCommand(CameraType::Game, true) {}
};

}  // namespace gb::cameras
