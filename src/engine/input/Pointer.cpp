#include "engine/input/Pointer.h"

#include <algorithm>

#include "engine/core/ForEachOfSnapshot.h"

namespace gb::engine::input {

void Pointer::Deliver() {
    // Both lists keep their storage from frame to frame; events queued while these are
    // delivered wait for the next frame.
    delivering_.swap(queued_);
    queued_.clear();
    if (filter_) filter_(delivering_);
    pressedThisFrame_ = false;
    for (const auto& event : delivering_) {
        position_ = event.position;
        fingers_ = event.fingers;
        if (event.type == PointerEvent::Type::Down) down_ = pressedThisFrame_ = true;
        if (event.type == PointerEvent::Type::Up) down_ = false;
        // A snapshot: a listener may add or remove listeners.
        core::ForEachOfSnapshot<8>(listeners_, [&event](const auto& entry) { entry.second(event); });
    }
    delivering_.clear();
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
