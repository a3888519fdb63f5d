#include "game/input/MouseClickAction.h"

#include <algorithm>

#include "engine/app/Engine.h"

namespace gb::input {

bool MouseClickAction::IsTriggered() const {
    auto& engine = engine::app::Engine::Current();
    const auto& keyboard = engine.keyboard();
    return engine.pointer().wasPressedThisFrame() &&
           std::all_of(Keys.begin(), Keys.end(), [&](engine::input::Key key) { return keyboard.IsHeld(key); });
}

}  // namespace gb::input
