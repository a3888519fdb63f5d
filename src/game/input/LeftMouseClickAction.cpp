/*
 * Narrows the base class's pointer check to the left button, which the keyboard reports as a key.
 */
#include "game/input/LeftMouseClickAction.h"

#include "engine/app/Engine.h"

namespace gb::input {

bool LeftMouseClickAction::IsTriggered() const {
    return MouseClickAction::IsTriggered() && engine_->keyboard().WasPressedThisFrame(engine::input::Key::MouseLeft);
}

}  // namespace gb::input
