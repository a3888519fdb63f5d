/*
 * Turns a name into a room object, the object into a world point and that point into a screen
 * position, which UiTapper then taps. Nothing is kept between calls: the room is looked up each
 * time, so a replaced room is picked up.
 */
#include "game/craftingroom/RoomTapper.h"

#include "engine/di/Container.h"
#include "game/craftingroom/CraftingArea.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/craftingroom/CraftingScene.h"
#include "game/craftingroom/EntryScenesParent.h"
#include "game/ui/UiTapper.h"

namespace gb::craftingroom {
namespace {
// The point to tap on a room object: the centre of its collider, else its position.
glm::vec3 RoomTapPoint(engine::scene::GameObject& object) {
    // The collider's centre is in its own local space, hence the transform to world space.
    if (auto* collider = object.GetComponentInChildren<engine::physics::Collider>())
        return collider->transform().TransformPoint(collider->center());
    return object.transform().position();
}
}  // namespace

RoomTapper::RoomTapper(ui::UiTapper& tapper, engine::di::Container& container)
    : tapper_(tapper), container_(container) {}

CraftingScene* RoomTapper::OpenRoom() const {
    auto* parent = container_.TryResolve<EntryScenesParent>();
    CraftingScene* room = parent ? parent->InstantiatedScene() : nullptr;
    // Tap and Find use the camera and desk unchecked, relying on this test.
    return room && room->sceneCamera && room->craftingDesk ? room : nullptr;
}

engine::scene::GameObject* RoomTapper::Find(CraftingScene& room, std::string_view name) {
    // The area is found by its component type, not by an object's name.
    if (name == kCraftingArea) {
        auto* area = room.gameObject().GetComponentInChildren<CraftingArea>();
        return area ? &area->gameObject() : nullptr;
    }
    engine::scene::GameObject* found = nullptr;
    // Inactive crystals are skipped, and as the loop does not stop at a match, the last active one
    // with that id wins.
    for (const auto& crystal : room.craftingDesk->AllCrystals())
        if (crystal && crystal->CrystalId == name && crystal->gameObject().activeInHierarchy())
            found = &crystal->gameObject();
    return found;
}

RoomTapper::Outcome RoomTapper::Tap(std::string_view name) {
    CraftingScene* room = OpenRoom();
    if (!room) return Outcome::RoomNotOpen;
    engine::scene::GameObject* target = Find(*room, name);
    if (!target) return Outcome::NothingOnScreen;
    const glm::vec3 screen = room->sceneCamera->WorldToScreenPoint(RoomTapPoint(*target));
    tapper_.TapAt(glm::vec2(screen));
    // Tapped says that the tap was sent, not that anything in the room responded to it.
    return Outcome::Tapped;
}

}  // namespace gb::craftingroom
