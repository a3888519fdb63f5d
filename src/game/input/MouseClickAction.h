#pragma once
#include <vector>

#include "engine/input/Key.h"
#include "game/input/DebugAction.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::input {

// A press of the pointer (mouse or touch) while every key of Keys is held; with no keys, any press.
class MouseClickAction : public DebugAction {
public:
    explicit MouseClickAction(std::function<void()> action, std::vector<engine::input::Key> keys = {})
        : DebugAction(std::move(action)), Keys(std::move(keys)) {}

    void Inject(engine::di::Injector& in) override;
    bool IsTriggered() const override;

    std::vector<engine::input::Key> Keys;

protected:
    engine::app::Engine* engine_ = nullptr;
};

}  // namespace gb::input
