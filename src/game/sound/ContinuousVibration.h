#pragma once
#include "game/sound/Vibration.h"

namespace gb::sound {

// A vibration held for `duration` seconds.
struct ContinuousVibration : Vibration {
    float duration = 0.3f;  // seconds, >= 0

    template <class V>
    static void Reflect(V& v) {
        Vibration::Reflect(v);
        v("duration", &ContinuousVibration::duration);
    }
};

}  // namespace gb::sound
