#pragma once
#include "engine/input/Key.h"
#include "game/input/DebugAction.h"

namespace gb::input {

// Ctrl+Alt+Key: triggered in the frame Key goes down while both Ctrl and Alt are held.
class KeyboardAction : public DebugAction {
public:
    KeyboardAction(engine::input::Key key, std::function<void()> action) : DebugAction(std::move(action)), Key(key) {}

    bool IsTriggered() const override;

    engine::input::Key Key;
};

}  // namespace gb::input
