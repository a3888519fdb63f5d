#pragma once
#include "engine/tween/Ease.h"

namespace gb::engine::camera {

// How the brain moves from one live virtual camera to the next; a duration of 0 cuts.
struct CameraBlend {
    tween::Ease ease = tween::Ease::InOutSine;
    float duration = 1;  // seconds of game time

    template <class V>
    static void Reflect(V& v) {
        v("ease", &CameraBlend::ease);
        v("duration", &CameraBlend::duration);
    }
};

}  // namespace gb::engine::camera
