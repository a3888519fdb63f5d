/*
 * Plays beam, spark and cap strictly in turn, each waiting for the one before, and skips any whose
 * reference is not set. The cap's tween is tied to the cap's transform, which is how OnDestroy can
 * stop it.
 */
#include "game/craftingroom/CraftingCrystalAnimator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tweens.h"

namespace gb::craftingroom {
using engine::tween::Tweens;

void CraftingCrystalAnimator::OnDestroy() {
    if (cap) Tweens::Kill(&cap->transform());
}

engine::scene::Routine CraftingCrystalAnimator::PerformCraftAnimation() {
    if (beam) {
        beam->Play();
        co_await engine::scene::Seconds{beam->duration};
    }
    if (spark) {
        spark->Play();
        co_await engine::scene::Seconds{spark->duration};
    }
    co_await OpenCap();
}

engine::tween::Tween CraftingCrystalAnimator::OpenCap() {
    if (!cap) return {};
    auto& t = cap->transform();
    // The swing is measured from the cap's present rotation. Multiplying on the right turns it
    // about the cap's own x axis, from 0 to -60 degrees by default.
    const glm::quat start = t.localRotation();
    return Tweens::Float(engine::tween::TweenManager::Of(*cap), 0, -openAmount, openTime,
                         [lid = cap, start](float angle) {
                             if (lid)
                                 lid->transform().SetLocalRotation(
                                     start * glm::angleAxis(glm::radians(angle), glm::vec3(1, 0, 0)));
                         })
        .SetTarget(&t);
}

}  // namespace gb::craftingroom
