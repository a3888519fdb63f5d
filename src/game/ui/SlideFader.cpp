/*
 * Moves a window's transform between its place and a point `delta` away, both fades sharing the
 * offset whose sign Awake settles once.
 */
#include "game/ui/SlideFader.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace gb::ui {
using engine::tween::Tweens;

namespace {
engine::tween::Tween MoveAxis(engine::scene::Transform& t, int axis, float value, float duration) {
    return axis == 0 ? Tweens::LocalMoveX(t, value, duration) : Tweens::LocalMoveY(t, value, duration);
}
}  // namespace

void SlideFader::Awake() {
    if (!invert) delta = -delta;
}

void SlideFader::FadeIn(Finished onFinished) {
    auto& t = transform();
    Tweens::Kill(&t);
    // The place is read from the transform, not stored; at 0 with a delta of -100 the window
    // starts at -100 and ends at 0.
    float resting = t.localPosition()[axis_];
    MoveAxis(t, axis_, resting, duration)
        .From(resting + static_cast<float>(delta))
        .SetIgnoreTimeScale()
        .OnComplete(std::move(onFinished));
}

void SlideFader::FadeOut(Finished onFinished) {
    auto& t = transform();
    Tweens::Kill(&t);
    glm::vec3 standing = t.position();
    MoveAxis(t, axis_, static_cast<float>(delta), duration)
        .SetRelative()
        .SetIgnoreTimeScale()
        .OnComplete([&t, standing, onFinished = std::move(onFinished)] {
            // Goes back before the callback, so code run there finds the window in place.
            t.SetPosition(standing);
            if (onFinished) onFinished();
        });
}

}  // namespace gb::ui
