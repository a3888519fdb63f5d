#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

namespace gb::ui {

// The base of every window: a behaviour that receives the clicks on its graphics that no control
// inside it took.
class UiElement : public engine::scene::Behaviour, public engine::ui::IPointerClickHandler {
public:
    bool IsHidden() const { return isHidden_; }
    void SetIsHidden(bool hidden) { isHidden_ = hidden; }

    void OnPointerClick(const engine::ui::PointerEventData&) override {}
    // Whether a drag that starts over it is kept from the game (the joystick).
    virtual bool IsBlockingDrag() const { return true; }

private:
    bool isHidden_ = false;
};

}  // namespace gb::ui
