#pragma once
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace gb::engine::ui {

// A tappable control: a click while it is interactable invokes onClick.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    // Clicks it as a tap would (scripted fingers and keyboard shortcuts).
    virtual void Press();
};

}  // namespace gb::engine::ui
