/*
 * Scales the sign between 0 and 1, starting hidden. A new call stops the running one, so Hide
 * during Appear shrinks from the current size.
 */
#include "game/craftingroom/CraftPlus.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace gb::craftingroom {
using engine::tween::Tweens;

void CraftPlus::Awake() {
    transform().SetLocalScale(glm::vec3(0));
}

engine::tween::Tween CraftPlus::ScaleTo(float scale) {
    Tweens::Kill(&transform());
    return Tweens::Scale(transform(), scale, appearAnimationTime).SetEase(appearEase);
}

}  // namespace gb::craftingroom
