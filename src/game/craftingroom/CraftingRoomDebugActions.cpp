/*
 * Registers a TapRoom action on the debug panel's Crafting page; each call builds a RoomTapper
 * over the UI tapper and the container, taps the named target and logs a failed outcome.
 */
#include "game/craftingroom/CraftingRoomDebugActions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/craftingroom/RoomTapper.h"
#include "game/debug/DebugPanel.h"
#include "game/ui/UiTapper.h"

namespace gb::craftingroom {

void CraftingRoomDebugActions::Inject(engine::di::Injector& in) {
    in(panel_)(uiTapper_)(container_);
}

void CraftingRoomDebugActions::Initialize() {
    panel_->AddTextAction("Crafting", {"TapRoom", [this](std::string_view name) { TapRoom(name); }});
}

bool CraftingRoomDebugActions::TapRoom(std::string_view name) {
    const RoomTapper::Outcome outcome = RoomTapper(*uiTapper_, *container_).Tap(name);
    if (outcome == RoomTapper::Outcome::Tapped) return true;
    // An outcome other than Tapped and RoomNotOpen gets the second message, as a target not found
    // on screen.
    engine::core::Log::Error(outcome == RoomTapper::Outcome::RoomNotOpen
                                 ? std::string("TapRoom: the crafting room is not open")
                                 : "TapRoom: there is no \"" + std::string(name) + "\" on screen in the crafting room");
    return false;
}

}  // namespace gb::craftingroom
