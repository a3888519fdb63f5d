#pragma once
#include "engine/di/SignalBus.h"
#include "game/signals/ILevelEnding.h"

namespace gb::flow {

// The level is restarted from inside the fight.
struct LevelRestarting : ILevelEnding {
    using Markers = engine::di::signals::Markers<ILevelEnding>;
};

}  // namespace gb::flow
