/*
 * Holds an action's latest value and its handlers for the performed and canceled phases, and calls
 * the matching ones through Raise(). A disabled action raises nothing.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/core/ForEachOfSnapshot.h"

namespace gb::engine::input {

void InputAction::Disable() {
    enabled_ = false;
    // With the press forgotten, a release that arrives after re-enabling raises no cancel.
    pressed = false;
}

int InputAction::SubscribePerformed(Handler handler) {
    subscriptions_.push_back({nextId_, true, std::move(handler)});
    return nextId_++;
}

int InputAction::SubscribeCanceled(Handler handler) {
    subscriptions_.push_back({nextId_, false, std::move(handler)});
    return nextId_++;
}

// Ids are shared by both phases, so the id alone is enough; an unknown id is ignored.
void InputAction::Unsubscribe(int id) {
    subscriptions_.erase(
        std::remove_if(subscriptions_.begin(), subscriptions_.end(), [&](auto& s) { return s.id == id; }),
        subscriptions_.end());
}

void InputAction::Perform(glm::vec2 value) {
    value_ = value;
    Raise(true);
}

// The value is left alone, so a canceled handler reads the one last performed.
void InputAction::Cancel() { Raise(false); }

void InputAction::Raise(bool performed) {
    // Checked once per raise: a handler that disables the action does not stop the handlers after
    // it.
    if (!enabled_) return;
    // A snapshot: handlers may subscribe or unsubscribe.
    core::ForEachOfSnapshot<8>(subscriptions_, [&](const Subscription& s) {
        if (s.performed == performed) s.handler(*this);
    });
}

}  // namespace gb::engine::input
