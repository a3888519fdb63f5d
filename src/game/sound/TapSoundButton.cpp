/*
 * Hooks Tap to the click of a Button on the same object; without one it does nothing.
 */
#include "game/sound/TapSoundButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace gb::sound {

void TapSoundButton::Start() {
    if (auto* button = gameObject().GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { Tap(); });
}

}  // namespace gb::sound
