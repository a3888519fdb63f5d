#pragma once
#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace gb::engine::input {
class Keyboard;
}

namespace gb::debug {

class DebugPanel;

// Function keys that run the debug actions a tester reaches for most, without opening the panel
// (F1 opens it). A key whose action the game does not offer does nothing.
class HotKeys {
public:
    struct Binding {
        engine::input::Key key;
        std::string keyName;
        std::string action;
    };

    static const std::vector<Binding>& Bindings();
    // Runs the action of every bound key that went down this frame.
    static void Poll(const engine::input::Keyboard& keyboard, DebugPanel& panel);
};

}  // namespace gb::debug
