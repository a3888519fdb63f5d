#include "game/input/KeyboardAction.h"

#include "engine/app/Engine.h"

namespace gb::input {

bool KeyboardAction::IsTriggered() const {
    const auto& keyboard = engine::app::Engine::Current().keyboard();
    return keyboard.isAltHeld() && keyboard.isCtrlHeld() && keyboard.WasPressedThisFrame(Key);
}

}  // namespace gb::input
