#pragma once
#include "engine/input/Keyboard.h"

namespace gb::engine::input {

// A keyboard for headless runs and tests: holds keys down and lets them go; the events reach
// the game at the start of the next frame.
class ScriptedKeyboard {
public:
    explicit ScriptedKeyboard(Keyboard& keyboard) : keyboard_(keyboard) {}

    void Press(Key key) { keyboard_.Queue({key, true}); }
    void Release(Key key) { keyboard_.Queue({key, false}); }

private:
    Keyboard& keyboard_;
};

}  // namespace gb::engine::input
