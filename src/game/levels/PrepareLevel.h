#pragma once
#include <tuple>

#include "game/levels/Level.h"

namespace gb::flow {

// The given level is to be built and made ready. A signal of the level flow, kept with the
// level it carries so that the flow's other signals sit below the levels.
struct PrepareLevel {
    levels::Level level;
    auto Values() const { return std::tie(level); }
};

}  // namespace gb::flow
