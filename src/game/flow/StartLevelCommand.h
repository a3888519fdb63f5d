#pragma once
#include "game/core/Command.h"

namespace gb::flow {

// Marks the start of the fight in the level's command list; the fight itself is started by the
// commands after it.
class StartLevelCommand : public core::Command {
protected:
    engine::async::Task<void> Execute() override { return engine::async::Task<void>::CompletedTask(); }
};

}  // namespace gb::flow
