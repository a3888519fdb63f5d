#pragma once
#include <cstddef>

#include "game/replay/Replay.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::replay {

// Plays a replay's input back: each frame the engine receives exactly the events recorded for
// it, and nothing from the live mouse, keyboard or any other source.
class InputPlayer {
public:
    InputPlayer(engine::app::Engine& engine, const Replay& replay);
    ~InputPlayer();
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

private:
    engine::app::Engine& engine_;
    const Replay& replay_;
    std::size_t nextPointer_ = 0;
    std::size_t nextKey_ = 0;
};

}  // namespace gb::replay
