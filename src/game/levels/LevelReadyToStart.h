#pragma once
#include <tuple>

#include "game/levels/Level.h"

namespace gb::flow {

// The given level's arena stands and its view is known. A signal of the level flow, kept with
// the level it carries so that the flow's other signals sit below the levels.
struct LevelReadyToStart {
    levels::Level level;
    auto Values() const { return std::tie(level); }
};

}  // namespace gb::flow
