#pragma once
#include <glm/vec2.hpp>

#include "engine/input/Pointer.h"

namespace gb::engine::input {

// A finger for headless runs and tests: presses, moves and releases at screen
// positions; the events reach the game at the start of the next frame.
class ScriptedFinger {
public:
    explicit ScriptedFinger(Pointer& pointer) : pointer_(pointer) {}

    void Press(glm::vec2 position);
    void MoveTo(glm::vec2 position);
    void Release();
    void Release(glm::vec2 position);
    bool isDown() const { return down_; }
    glm::vec2 position() const { return position_; }

private:
    Pointer& pointer_;
    bool down_ = false;
    glm::vec2 position_{0};
};

}  // namespace gb::engine::input
