/*
 * Turns the button's click into a single run of ClickAction, the flag being shared by the button
 * and direct calls to Click.
 */
#include "game/ui/UiBackground.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace gb::ui {

void UiBackground::Awake() {
    button_ = gameObject().GetComponent<engine::ui::Button>();
    image_ = gameObject().GetComponent<engine::ui::Image>();
    if (button_) {
        engine::scene::Ref<UiBackground> self(this);
        button_->onClick.AddListener([self] {
            if (self) self->Click();
        });
    }
}

void UiBackground::MakeTransparent() {
    if (image_) image_->color = {0, 0, 0, 0};
}

void UiBackground::Click() {
    if (clicked_) return;
    // Set before the action runs, so a click raised from inside it is ignored too.
    clicked_ = true;
    if (ClickAction) ClickAction();
}

}  // namespace gb::ui
