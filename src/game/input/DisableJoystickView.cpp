#include "game/input/DisableJoystickView.h"

#include "game/input/JoystickView.h"

namespace gb::input {

void DisableJoystickView::Execute() { JoystickView::SetVisibleInLoadedScenes(false); }

}  // namespace gb::input
