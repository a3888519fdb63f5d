#pragma once

namespace gb::flow {

// The game scene is active and the start-up sequence reached its end.
struct GameSceneLoaded {};

}  // namespace gb::flow
