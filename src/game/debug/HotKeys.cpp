/*
 * Maps function keys to debug actions and runs them through the panel's registry.
 */
#include "game/debug/HotKeys.h"

#include "engine/input/Keyboard.h"
#include "game/debug/DebugPanel.h"

namespace gb::debug {
using engine::input::Key;

const std::vector<HotKeys::Binding>& HotKeys::Bindings() {
    // The last string is a full invocation, parameter included, and must match what the registry
    // resolves.
    static const std::vector<Binding> bindings{
        {Key::F2, "F2", "Start level"},          {Key::F3, "F3", "Level complete"}, {Key::F4, "F4", "Next"},
        {Key::F5, "F5", "Level fail"},           {Key::F6, "F6", "Restart"},        {Key::F7, "F7", "Level restart"},
        {Key::F8, "F8", "Vibrate MediumImpact"}, {Key::F9, "F9", "Add Spider 10"},
    };
    return bindings;
}

void HotKeys::Poll(const engine::input::Keyboard& keyboard, DebugPanel& panel) {
    // Has is asked first, so a key without a matching action is passed over silently.
    for (const Binding& binding : Bindings())
        if (keyboard.WasPressedThisFrame(binding.key) && panel.Has(binding.action)) panel.Invoke(binding.action);
}

}  // namespace gb::debug
