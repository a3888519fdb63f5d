#pragma once
#include <SDL.h>

#include <optional>

#include "engine/input/Keyboard.h"

namespace gb::engine::app {

// Turns SDL key and mouse-button events into the game's key events. Keys are known by what
// their caps say; held keys repeating are not new presses; clicks a touch screen emulates are
// left to the pointer.
class SdlKeyboardInput {
public:
    // The key event for an SDL event, if it is one the keyboard knows. `capturedByGui`: the debug
    // panel takes this event. It keeps presses from the game, but never releases, so that a key
    // held before the panel took the keyboard does not stay held.
    static std::optional<input::KeyEvent> Translate(const SDL_Event& event, bool capturedByGui);

private:
    static std::optional<input::Key> KeyOf(SDL_Keycode code);
    static std::optional<input::Key> ButtonOf(Uint8 button);
};

}  // namespace gb::engine::app
