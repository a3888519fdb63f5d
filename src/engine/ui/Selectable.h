#pragma once
#include <glm/vec4.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerPressHandler.h"

namespace gb::engine::ui {

// The shared part of buttons and toggles: an interactable switch (itself and every canvas group
// above must allow it) and a target graphic tinted for the normal, pressed and disabled states.
class Selectable : public scene::Behaviour, public IPointerPressHandler {
public:
    bool interactable = true;
    scene::Ref<Graphic> targetGraphic;  // default: the graphic on the same object
    glm::vec4 normalColor{1, 1, 1, 1};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Takes input now: interactable, enabled, active, and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    template <class V>
    static void Reflect(V& v) {
        v("interactable", &Selectable::interactable);
        v("targetGraphic", &Selectable::targetGraphic);
        v("normalColor", &Selectable::normalColor);
        v("pressedColor", &Selectable::pressedColor);
        v("disabledColor", &Selectable::disabledColor);
    }

protected:
    void UpdateTint();

private:
    bool pressed_ = false;
};

}  // namespace gb::engine::ui
