#include "engine/input/Pointer.h"

#include <algorithm>

namespace gb::engine::input {

void Pointer::Deliver() {
    auto events = std::move(queued_);
    queued_.clear();
    for (const auto& event : events) {
        position_ = event.position;
        fingers_ = event.fingers;
        if (event.type == PointerEvent::Type::Down) down_ = true;
        if (event.type == PointerEvent::Type::Up) down_ = false;
        // A copy: a listener may add or remove listeners.
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners) listener(event);
    }
}

int Pointer::AddListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Pointer::RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.first == id; }),
                     listeners_.end());
}

}  // namespace gb::engine::input
