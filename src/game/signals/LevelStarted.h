#pragma once

namespace gb::flow {

// The fight of the current level begins.
struct LevelStarted {};

}  // namespace gb::flow
