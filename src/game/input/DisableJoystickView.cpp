/*
 * Makes the injected world's joystick views invisible in one call; a view caught mid-drag drops to
 * zero alpha without the release fade.
 */
#include "game/input/DisableJoystickView.h"

#include "engine/di/Container.h"
#include "game/input/JoystickView.h"

namespace gb::input {

void DisableJoystickView::Inject(engine::di::Injector& in) {
    in(world_);
}

void DisableJoystickView::Execute() {
    JoystickView::SetVisibleInLoadedScenes(*world_, false);
}

}  // namespace gb::input
