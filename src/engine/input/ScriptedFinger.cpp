/*
 * Turns scripted calls into pointer events: its own down flag and position change at once, while
 * the queued events wait for the pointer's next delivery.
 */
#include "engine/input/ScriptedFinger.h"

namespace gb::engine::input {

void ScriptedFinger::Press(glm::vec2 position) {
    if (position != position_) MoveTo(position);
    down_ = true;
    pointer_.Queue({PointerEvent::Type::Down, position_, 1});
}

void ScriptedFinger::MoveTo(glm::vec2 position) {
    position_ = position;
    pointer_.Queue({PointerEvent::Type::Move, position_, down_ ? 1 : 0});
}

void ScriptedFinger::Release() {
    // Releasing a finger that is not down queues nothing.
    if (!down_) return;
    down_ = false;
    pointer_.Queue({PointerEvent::Type::Up, position_, 0});
}

void ScriptedFinger::Release(glm::vec2 position) {
    if (position != position_) MoveTo(position);
    Release();
}

}  // namespace gb::engine::input
