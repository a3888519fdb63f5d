#pragma once
#include "game/cameras/SwitchCameraCommand.h"

namespace gb::cameras {

// The camera of a battle's end, close on the player car.
class SwitchToEndCamera : public SwitchCameraCommand {
public:
    SwitchToEndCamera() : SwitchCameraCommand(CameraType::End, true) {}
};

}  // namespace gb::cameras
