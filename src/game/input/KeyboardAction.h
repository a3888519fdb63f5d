#pragma once
#include "engine/input/Key.h"
#include "game/input/DebugAction.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::input {

// Ctrl+Alt+Key: triggered in the frame Key goes down while both Ctrl and Alt are held.
class KeyboardAction : public DebugAction {
public:
    KeyboardAction(engine::input::Key key, std::function<void()> action) : DebugAction(std::move(action)), Key(key) {}

    void Inject(engine::di::Injector& in) override;
    bool IsTriggered() const override;

    engine::input::Key Key;

protected:
    engine::app::Engine* engine_ = nullptr;
};

}  // namespace gb::input
