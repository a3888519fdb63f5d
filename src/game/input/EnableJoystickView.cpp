#include "game/input/EnableJoystickView.h"

#include "game/input/JoystickView.h"

namespace gb::input {

void EnableJoystickView::Execute() { JoystickView::SetVisibleInLoadedScenes(true); }

}  // namespace gb::input
