/*
 * Reads a key chord from the engine's keyboard: the modifiers count while held, Key only in the
 * frame it goes down.
 */
#include "game/input/KeyboardAction.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"

namespace gb::input {

void KeyboardAction::Inject(engine::di::Injector& in) {
    in(engine_);
}

bool KeyboardAction::IsTriggered() const {
    const auto& keyboard = engine_->keyboard();
    return keyboard.isAltHeld() && keyboard.isCtrlHeld() && keyboard.WasPressedThisFrame(Key);
}

}  // namespace gb::input
