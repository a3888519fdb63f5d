#pragma once
#include "engine/tween/Tween.h"

namespace gb::engine::scene {
class Transform;
}
namespace gb::engine::ui {
class CanvasGroup;
}

namespace gb::tools {

// The canvas-group fades and the punch that windows and hints share.
class TweenEffects {
public:
    // Shows the group's object at opacity 0 and fades it in.
    static engine::tween::Tween FadeIn(engine::ui::CanvasGroup& group, float duration);
    // Fades the group out and then hides its object.
    static engine::tween::Tween FadeOut(engine::ui::CanvasGroup& group, float duration);
    // Stops the transform's tweens where they are, sets a uniform `scale` and punches it by `size`
    // with one vibration.
    static engine::tween::Tween Punch(engine::scene::Transform& transform, float scale, float size, float duration);
};

}  // namespace gb::tools
