#pragma once
#include <memory>

#include "engine/input/InputActionAsset.h"

namespace gb::input {

// The typed face of the "InputActions" asset: its "Gameplay" map with the "Tap",
// "Hold" and "PointerMove" actions, and its two control schemes.
class InputActions {
public:
    struct GameplayActions {
        engine::input::InputActionMap* map = nullptr;
        engine::input::InputAction* Tap = nullptr;
        engine::input::InputAction* Hold = nullptr;
        engine::input::InputAction* PointerMove = nullptr;
        void Enable() { map->Enable(); }
        void Disable() { map->Disable(); }
    };

    // Throws InvalidOperationError when the asset lacks the map or one of its actions.
    InputActions(const engine::input::InputActionAssetData& data, engine::input::Pointer& pointer,
                 const engine::core::Clock& clock);

    engine::input::InputActionAsset& asset() { return *asset_; }
    GameplayActions Gameplay;
    const engine::input::ControlSchemeData* TouchscreenScheme = nullptr;
    const engine::input::ControlSchemeData* KeyboardMouseScheme = nullptr;
    void Enable() { asset_->Enable(); }
    void Disable() { asset_->Disable(); }

private:
    std::unique_ptr<engine::input::InputActionAsset> asset_;
};

}  // namespace gb::input
