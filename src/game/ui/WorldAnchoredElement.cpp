/*
 * After each frame's updates, projects the target's position plus offset into the parent's UI
 * space and places the element there.
 */
#include "game/ui/WorldAnchoredElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScreenProjection.h"

namespace gb::ui {

void WorldAnchoredElement::LateUpdate() {
    auto* rect = gameObject().GetCachedComponent<engine::ui::RectTransform>();
    auto* parent = transform().parent();
    auto* followed = target.get();
    if (!rect || !parent || !followed) return;
    // Without a projected point the element is moved far away, not deactivated, so LateUpdate
    // keeps running and can bring it back.
    rect->anchoredPosition =
        WorldToUiPoint(followed->transform().position() + offset, parent->gameObject()).value_or(glm::vec2(-100000));
}

}  // namespace gb::ui
