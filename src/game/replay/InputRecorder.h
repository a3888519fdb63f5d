#pragma once
#include "game/replay/Replay.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::replay {

// Keeps every pointer and key event the engine delivers, with its frame, in a replay, from
// construction until destruction.
class InputRecorder {
public:
    InputRecorder(engine::app::Engine& engine, Replay& into);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

private:
    engine::app::Engine& engine_;
};

}  // namespace gb::replay
