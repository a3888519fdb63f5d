/*
 * Builds the asset from its data and looks up by name, once, what the game uses from it. A missing
 * map or action stops construction, so the Gameplay pointers are set in any finished object.
 */
#include "game/input/InputActions.h"

#include "engine/core/Error.h"

namespace gb::input {

InputActions::InputActions(const engine::input::InputActionAssetData& data, engine::input::Pointer& pointer,
                           const engine::core::Clock& clock)
    : asset_(std::make_unique<engine::input::InputActionAsset>(data, pointer, clock)) {
    Gameplay.map = asset_->FindMap("Gameplay");
    if (!Gameplay.map) throw InvalidOperationError("Input actions have no \"Gameplay\" map");
    auto need = [&](const char* name) {
        auto* action = Gameplay.map->Find(name);
        if (!action) throw InvalidOperationError(std::string("Input actions have no \"") + name + "\" action");
        return action;
    };
    Gameplay.Tap = need("Tap");
    Gameplay.Hold = need("Hold");
    Gameplay.PointerMove = need("PointerMove");
    // A missing scheme is no error: its pointer stays null, so users must check it. The pointers
    // aim at elements of the asset's list and depend on it staying in place.
    for (const auto& scheme : asset_->data().controlSchemes) {
        if (scheme.name == "Touchscreen") TouchscreenScheme = &scheme;
        if (scheme.name == "Keyboard&mouse") KeyboardMouseScheme = &scheme;
    }
}

}  // namespace gb::input
