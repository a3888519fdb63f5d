#include "game/craftingroom/CraftingRoomDebugActions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/craftingroom/CraftingArea.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/craftingroom/CraftingScene.h"
#include "game/craftingroom/EntryScenesParent.h"
#include "game/debug/DebugPanel.h"
#include "game/ui/UiTapper.h"

namespace gb::craftingroom {
namespace {
// The point to tap on a room object: the centre of its collider, else its position.
glm::vec3 TapPoint(engine::scene::GameObject& object) {
    if (auto* collider = object.GetComponentInChildren<engine::physics::Collider>())
        return collider->transform().TransformPoint(collider->center());
    return object.transform().position();
}
}  // namespace

void CraftingRoomDebugActions::Inject(engine::di::Injector& in) {
    in(panel_)(uiTapper_)(container_);
}

void CraftingRoomDebugActions::Initialize() {
    panel_->AddTextAction("Crafting", {"TapRoom", [this](std::string_view name) { TapRoom(name); }});
}

bool CraftingRoomDebugActions::TapRoom(std::string_view name) {
    auto* parent = container_->TryResolve<EntryScenesParent>();
    CraftingScene* room = parent ? parent->InstantiatedScene() : nullptr;
    if (!room || !room->sceneCamera || !room->craftingDesk) {
        engine::core::Log::Error("TapRoom: the crafting room is not open");
        return false;
    }
    engine::scene::GameObject* target = nullptr;
    if (name == kCraftingArea) {
        if (auto* area = room->gameObject().GetComponentInChildren<CraftingArea>()) target = &area->gameObject();
    } else {
        for (const auto& crystal : room->craftingDesk->AllCrystals())
            if (crystal && crystal->CrystalId == name && crystal->gameObject().activeInHierarchy())
                target = &crystal->gameObject();
    }
    if (!target) {
        engine::core::Log::Error("TapRoom: there is no \"" + std::string(name) + "\" on screen in the crafting room");
        return false;
    }
    const glm::vec3 screen = room->sceneCamera->WorldToScreenPoint(TapPoint(*target));
    uiTapper_->TapAt(glm::vec2(screen));
    return true;
}

}  // namespace gb::craftingroom
