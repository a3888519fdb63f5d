/*
 * Pulses the object's scale with a looping yoyo tween, started and cancelled by enabling or by
 * hand.
 */
#include "game/tools/Bump.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace gb::tools {
using engine::tween::Tweens;

void Bump::Enable(bool enabled) {
    if (enabled)
        StartPulse();
    else
        Cancel();
}

void Bump::OnEnable() {
    if (!manualSwitch) StartPulse();
}

void Bump::OnDisable() {
    Cancel();
}

void Bump::StartPulse() {
    // Cancelling a running pulse resets the scale, so a restart does not begin mid-swing.
    Cancel();
    tween_ =
        Tweens::Scale(transform(), scaleValue, scaleTime).SetEase(ease).SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void Bump::Cancel() {
    if (!tween_.IsActive()) return;
    tween_.Rewind();
    tween_.Kill();
    tween_ = {};
    transform().SetLocalScale(glm::vec3(1));
}

}  // namespace gb::tools
