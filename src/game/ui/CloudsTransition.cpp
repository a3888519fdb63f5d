/*
 * Shows and hides the clouds object by fading its canvas group. Both methods first kill the tweens
 * under `key`, so the latest call decides the outcome.
 */
#include "game/ui/CloudsTransition.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace gb::ui {
using engine::tween::Tweens;

void CloudsTransition::StartClouds() {
    covering_ = true;
    // A fade-out still running would otherwise deactivate the object on completion, just after it
    // was shown again.
    Tweens::KillById(engine::tween::TweenManager::Of(gameObject()), key);
    gameObject().SetActive(true);
    if (auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>())
        Tweens::Fade(*group, 1, fadeTime).SetIgnoreTimeScale().SetId(key);
}

void CloudsTransition::StopClouds() {
    covering_ = false;
    Tweens::KillById(engine::tween::TweenManager::Of(gameObject()), key);
    auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (!group) {
        gameObject().SetActive(false);
        return;
    }
    Tweens::Fade(*group, 0, fadeTime).SetIgnoreTimeScale().SetId(key).OnComplete([group] {
        group->gameObject().SetActive(false);
    });
}

}  // namespace gb::ui
