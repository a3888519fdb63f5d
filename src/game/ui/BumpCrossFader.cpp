/*
 * Plays a window's entrance and exit as two tweens side by side, scale on the transform and
 * opacity on the canvas group. Both directions first kill the running tweens of both targets, so
 * that an earlier fade does not work against the new one.
 */
#include "game/ui/BumpCrossFader.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/tools/GameObjectExtensions.h"
#include "game/tools/TweenEffects.h"

namespace gb::ui {
using engine::tween::Ease;
using engine::tween::Tweens;

void BumpCrossFader::Awake() {
    // FadeIn and FadeOut dereference cg_, so Awake has to run before either.
    cg_ = &tools::GameObjectExtensions::AddOrGetComponent<engine::ui::CanvasGroup>(gameObject());
}

void BumpCrossFader::FadeIn(Finished onFinished) {
    auto& t = transform();
    Tweens::Kill(&t);
    Tweens::Kill(cg_);
    glm::vec3 size = t.localScale();
    // onFinished hangs on the scale tween, which by default lasts 0.2 seconds and so outlasts the
    // 0.1 second opacity fade.
    Tweens::Scale(t, size, time)
        .From(glm::vec3(scale))
        .SetEase(Ease::OutBack)
        .SetIgnoreTimeScale()
        .OnComplete(std::move(onFinished));
    tools::TweenEffects::FadeIn(*cg_, 0.1f).SetIgnoreTimeScale();
}

void BumpCrossFader::FadeOut(Finished onFinished) {
    // On a destroyed window this returns without calling onFinished.
    if (IsDestroyed() || gameObject().IsDestroyed()) return;
    auto& t = transform();
    Tweens::Kill(&t);
    Tweens::Kill(cg_);
    Tweens::Scale(t, 0.9f, 0.15f).SetIgnoreTimeScale();
    // The window hides or destroys its object itself when the fade has finished.
    tools::TweenEffects::FadeOut(*cg_, 0.15f).SetIgnoreTimeScale().OnComplete(std::move(onFinished));
}

}  // namespace gb::ui
