/*
 * Taps the start button only while it exists and is active, and reports whether the tap succeeded.
 */
#include "game/autoplay/StartLevelFromHome.h"

#include "engine/scene/GameObject.h"
#include "game/ui/UiTapper.h"

namespace gb::autoplay {

bool StartLevelFromHome::ActAtHome(ui::UiTapper& tapper) {
    auto* button = tapper.Find(kStartButton);
    return button && button->activeInHierarchy() && tapper.Tap(kStartButton);
}

}  // namespace gb::autoplay
