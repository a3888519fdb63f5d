/*
 * Restores a saved on/off choice at start and applies it to the listed objects, then lets button
 * clicks flip it. Both paths end in SwitchTo, which sets the objects and stores the choice.
 */
#include "game/tools/EnableSwitcher.h"

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace gb::tools {

void EnableSwitcher::Start() {
    if (onlyInDebug && engine::app::Engine::Of(gameObject()).info().build != engine::core::BuildKind::Debug) {
        for (auto& object : listToSwitch)
            if (object) object->SetActive(false);
        gameObject().SetActive(false);
        return;
    }
    if (listToSwitch.empty()) return;
    isEnabled_.emplace(engine::app::Engine::Of(gameObject()).preferences(), "Switcher" + id, true);
    if (auto* button = gameObject().GetComponent<engine::ui::Button>()) {
        // The listener holds a Ref, so a click after this switcher is gone does nothing.
        engine::scene::Ref<EnableSwitcher> self(this);
        button->onClick.AddListener([self] {
            if (self) self->ToggleObjects();
        });
    }
    SwitchTo(isEnabled_->Value());
}

void EnableSwitcher::SwitchTo(bool enabled) {
    for (auto& object : listToSwitch)
        if (object) object->SetActive(enabled);
    if (isEnabled_) isEnabled_->SetValue(enabled);
}

void EnableSwitcher::ToggleObjects() {
    if (listToSwitch.empty()) return;
    auto* first = listToSwitch.front().get();
    // The first object decides for the whole list: active turns all off, inactive or missing turns
    // all on.
    SwitchTo(!(first && first->activeSelf()));
}

}  // namespace gb::tools
