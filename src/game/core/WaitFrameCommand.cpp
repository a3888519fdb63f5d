#include "game/core/WaitFrameCommand.h"

#include "game/core/AsyncTools.h"

namespace gb::core {

engine::async::Task<void> WaitFrameCommand::Execute() { co_await AsyncTools::GetAwaiter(0.f); }

}  // namespace gb::core
