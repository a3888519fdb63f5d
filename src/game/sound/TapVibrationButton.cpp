/*
 * Listens from Awake to the Button on its own object and calls the virtual Vibrate on each click,
 * where subclasses can reach the injected GameSounds.
 */
#include "game/sound/TapVibrationButton.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/sound/GameSounds.h"

namespace gb::sound {

void TapVibrationButton::Inject(engine::di::Injector& in) {
    in(gameSounds_);
}

void TapVibrationButton::Awake() {
    if (auto* button = gameObject().GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { Vibrate(); });
}

}  // namespace gb::sound
