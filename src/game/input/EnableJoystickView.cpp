/*
 * Lets the world's joystick views show again; nothing appears until the joystick next accepts a
 * drag.
 */
#include "game/input/EnableJoystickView.h"

#include "engine/di/Container.h"
#include "game/input/JoystickView.h"

namespace gb::input {

void EnableJoystickView::Inject(engine::di::Injector& in) {
    in(world_);
}

void EnableJoystickView::Execute() {
    JoystickView::SetVisibleInLoadedScenes(*world_, true);
}

}  // namespace gb::input
