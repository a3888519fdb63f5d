#include "engine/input/Keyboard.h"

namespace gb::engine::input {

void Keyboard::Deliver() {
    pressed_.reset();
    if (filter_) filter_(queued_);
    for (const auto& event : queued_) {
        std::size_t index = Index(event.key);
        if (index >= kKeys) continue;  // not a key
        // A second down of a held key (a repeat) is not a new press.
        if (event.down && !held_.test(index)) pressed_.set(index);
        held_.set(index, event.down);
    }
    queued_.clear();
}

}  // namespace gb::engine::input
