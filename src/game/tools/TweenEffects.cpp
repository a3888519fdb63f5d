#include "game/tools/TweenEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace gb::tools {
using engine::tween::Tween;
using engine::tween::Tweens;

Tween TweenEffects::FadeIn(engine::ui::CanvasGroup& group, float duration) {
    group.gameObject().SetActive(true);
    group.alpha = 0;
    return Tweens::Fade(group, 1, duration);
}

Tween TweenEffects::FadeOut(engine::ui::CanvasGroup& group, float duration) {
    // The fade starts from the opacity the group has then; the start shows it fully once, as the
    // fade always has.
    return Tweens::Fade(group, 0, duration).OnStart([&group] { group.alpha = 1; }).OnComplete([&group] {
        group.gameObject().SetActive(false);
    });
}

Tween TweenEffects::Punch(engine::scene::Transform& transform, float scale, float size, float duration) {
    Tweens::Kill(&transform);
    transform.SetLocalScale(glm::vec3(scale));
    return Tweens::PunchScale(transform, glm::vec3(size), duration, 1, 1);
}

}  // namespace gb::tools
