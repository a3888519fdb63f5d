/*
 * Combines this frame's pointer press with the held state of the configured keys, both read from
 * the injected engine.
 */
#include "game/input/MouseClickAction.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/di/Container.h"

namespace gb::input {

void MouseClickAction::Inject(engine::di::Injector& in) {
    in(engine_);
}

bool MouseClickAction::IsTriggered() const {
    auto& engine = *engine_;
    const auto& keyboard = engine.keyboard();
    // An empty Keys makes all_of true, so the press alone decides.
    return engine.pointer().wasPressedThisFrame() &&
           std::all_of(Keys.begin(), Keys.end(), [&](engine::input::Key key) { return keyboard.IsHeld(key); });
}

}  // namespace gb::input
