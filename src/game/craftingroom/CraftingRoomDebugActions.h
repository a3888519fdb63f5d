#pragma once
#include <string_view>

#include "engine/di/Interfaces.h"

namespace gb::engine::di {
class Container;
class Injector;
}  // namespace gb::engine::di
namespace gb::debug {
class DebugPanel;
}
namespace gb::ui {
class UiTapper;
}

namespace gb::craftingroom {

// The debug panel's "Crafting" page: "TapRoom NAME" taps a crystal of the crafting room by its id
// ("TapRoom Bat") or the crafting area ("TapRoom CraftingArea") with the scripted finger, through
// the same input path as a real tap, so headless runs can craft.
class CraftingRoomDebugActions : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

    // False, with an error line, when the room is not open or has nothing of that name on screen.
    bool TapRoom(std::string_view name);

private:
    debug::DebugPanel* panel_ = nullptr;
    ui::UiTapper* uiTapper_ = nullptr;
    engine::di::Container* container_ = nullptr;
};

}  // namespace gb::craftingroom
