#pragma once
#include <functional>
#include <utility>

namespace gb::engine::di {
class Injector;
}

namespace gb::input {

// A debug hot key: an input combination and what to do when it happens.
class DebugAction {
public:
    explicit DebugAction(std::function<void()> action) : Action(std::move(action)) {}
    virtual ~DebugAction() = default;

    // Receives services when registered; an action whose callback needs some names them here.
    virtual void Inject(engine::di::Injector&) {}
    // Whether the combination happened this frame.
    virtual bool IsTriggered() const = 0;

    std::function<void()> Action;
};

}  // namespace gb::input
