#pragma once

namespace gb::flow {

// The player starts the current level.
struct SwitchingToGame {};

}  // namespace gb::flow
