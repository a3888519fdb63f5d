#pragma once
#include "game/core/LockableCommand.h"

namespace gb::input {

// Hides the joystick view and keeps it hidden; the joystick itself still steers.
class DisableJoystickView : public core::LockableCommand {
protected:
    void Execute() override;
};

}  // namespace gb::input
