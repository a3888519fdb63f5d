/*
 * Slides the glass between local y 0 and glassHeight, stopping any running slide first so that a
 * new one starts from wherever the glass is.
 */
#include "game/craftingroom/CraftGlass.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace gb::craftingroom {
using engine::tween::Tweens;

// The midpoint decides, even during a slide: with a height of 4, anything above 2 is up.
bool CraftGlass::IsUp() const {
    return glassModel && glassModel->transform().localPosition().y > glassHeight * 0.5f;
}

engine::tween::Tween CraftGlass::MoveTo(float localY) {
    if (!glassModel) return {};
    Tweens::Kill(&glassModel->transform());
    return Tweens::LocalMoveY(glassModel->transform(), localY, glassAnimationTime).SetEase(animationEase);
}

}  // namespace gb::craftingroom
