#pragma once
#include "game/core/LockableCommand.h"

namespace gb::input {

// Lets the joystick view show itself under the finger again.
class EnableJoystickView : public core::LockableCommand {
protected:
    void Execute() override;
};

}  // namespace gb::input
