/*
 * Animates one material value in both directions; Play and Hide differ only in the ends, time and
 * ease they give to Run.
 */
#include "game/craftingroom/MergeGlassCraft.h"

#include "engine/tween/Tweens.h"

namespace gb::craftingroom {
using engine::tween::Tweens;

void MergeGlassCraft::Awake() {
    // Puts the material at its resting value before the first Play.
    if (meshRenderer) meshRenderer->material.SetFloat(kDissolve, startValue);
}

float MergeGlassCraft::Dissolve() const {
    return meshRenderer ? meshRenderer->material.GetFloat(kDissolve) : startValue;
}

engine::tween::Tween MergeGlassCraft::Play() {
    return Run(startValue, endValue, animationTime, ease);
}

engine::tween::Tween MergeGlassCraft::Hide() {
    return Run(endValue, startValue, disappearAnimationTime, disappearEase);
}

engine::tween::Tween MergeGlassCraft::Run(float from, float to, float duration, engine::tween::Ease withEase) {
    // Without a renderer the caller gets a default-constructed Tween.
    if (!meshRenderer) return {};
    auto& renderer = *meshRenderer;
    // The tween is given only its end value, so the start is set first; Play thus begins at
    // startValue even if an earlier run stopped midway.
    renderer.material.SetFloat(kDissolve, from);
    return Tweens::MaterialFloat(renderer, renderer.material, kDissolve, to, duration).SetEase(withEase);
}

}  // namespace gb::craftingroom
