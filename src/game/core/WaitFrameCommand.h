#pragma once
#include "game/core/Command.h"

namespace gb::core {

// Completes on the next frame.
class WaitFrameCommand : public Command {
protected:
    engine::async::Task<void> Execute() override;
};

}  // namespace gb::core
