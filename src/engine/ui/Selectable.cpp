/*
 * Tracks whether a control is pressed and writes the matching colour to its target graphic's tint.
 * Pointer and lifecycle callbacks all end in UpdateTint, which derives the colour anew from the
 * current state.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiLayout.h"

namespace gb::engine::ui {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    return UiLayout::Groups(gameObject()).interactable;
}

void Selectable::Awake() {
    // A target that is already set is kept; the search covers only this object.
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    UpdateTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    UpdateTint();
}

void Selectable::LateUpdate() {
    // A canvas group above can change without telling this control, so the tint is checked again
    // here.
    UpdateTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press that begins while input is refused is not recorded.
    pressed_ = IsInteractable();
    UpdateTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    if (!IsInteractable())
        graphic->tint = disabledColor;
    else
        graphic->tint = pressed_ ? pressedColor : normalColor;
}

}  // namespace gb::engine::ui
