/*
 * Finds the room's camera once at the start, then each frame projects the anchor to the screen and
 * places the label there.
 */
#include "game/craftingroom/RoomAnchoredLabel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "game/craftingroom/CraftingScene.h"

namespace gb::craftingroom {

void RoomAnchoredLabel::Start() {
    // Outside a CraftingScene the camera stays empty and LateUpdate returns early.
    if (auto* room = gameObject().GetComponentInParent<CraftingScene>()) camera_ = room->sceneCamera;
}

void RoomAnchoredLabel::LateUpdate() {
    auto* rect = label.get();
    auto* point = anchor.get();
    auto* camera = camera_.get();
    if (!rect || !point || !camera) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(point->transform().position());
    auto* canvas = engine::ui::UiLayout::RootCanvas(rect->gameObject());
    // Behind the camera the projection mirrors; there is nothing to show then.
    if (!canvas || screen.z <= 0) return;
    // Both anchors go to the zero corner, so the position below counts from there.
    rect->anchorMin = rect->anchorMax = glm::vec2(0);
    // Screen pixels become canvas units: (600, 300) at a scale factor of 2 gives (300, 150).
    rect->anchoredPosition = glm::vec2(screen) / canvas->ScaleFactor();
}

}  // namespace gb::craftingroom
