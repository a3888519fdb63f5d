/*
 * Pops a hint in and out, with isActive_ turning repeated calls in the same direction into no-ops
 * and each show ending in the derived Init.
 */
#include "game/ui/SmartHintButton.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/tools/TweenEffects.h"

namespace gb::ui {
using engine::tween::Ease;
using engine::tween::Tweens;

void SmartHintButton::TryShow() {
    if (isActive_) return;
    if (auto* hint = hintObject.get()) {
        auto& t = hint->transform();
        if (Tweens::IsTweening(&t)) {
            // A tween still running, such as TryHide's shrink, has left the scale partway, so it
            // is ended and the punch starts from full size.
            Tweens::Kill(&t);
            t.SetLocalScale(glm::vec3(1));
            tools::TweenEffects::Punch(t, 1, 0.2f, 0.5f);
        } else {
            Tweens::Scale(t, t.localScale(), 0.15f).From(glm::vec3(0)).SetEase(Ease::OutBack);
        }
        hint->SetActive(true);
    }
    moveTween.Restart();
    isActive_ = true;
    Init();
}

void SmartHintButton::TryHide() {
    if (!isActive_) return;
    isActive_ = false;
    if (auto* hint = hintObject.get()) {
        auto& t = hint->transform();
        engine::scene::Ref<engine::scene::GameObject> target(hint);
        Tweens::Scale(t, 0, 0.12f).OnComplete([target] {
            if (!target) return;
            target->SetActive(false);
            // The next TryShow takes the current scale as its target; left at 0, the hint would
            // grow from 0 to 0.
            target->transform().SetLocalScale(glm::vec3(1));
        });
    }
    moveTween.Rewind();
}

}  // namespace gb::ui
