/*
 * Hooks Tap to a Toggle's value change and ignores the new value, so both directions tap alike.
 */
#include "game/sound/TapSoundToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace gb::sound {

void TapSoundToggle::Start() {
    if (auto* toggle = gameObject().GetComponent<engine::ui::Toggle>())
        toggle->onValueChanged.AddListener([this](bool) { Tap(); });
}

}  // namespace gb::sound
