#pragma once
#include <optional>

#include "game/cameras/CameraNoise.h"
#include "game/cameras/CameraShakeType.h"

namespace gb::cameras {

// A preset shake: the noise rises over half of `transitionTime`, holds for `duration`, then dies
// away over the other half. Without `noise` it only stops shaking.
struct CameraShake {
    CameraShakeType type = CameraShakeType::Light;
    std::optional<CameraNoise> noise;
    float transitionTime = 0.3f;
    float duration = 0.5f;

    template <class V>
    static void Reflect(V& v) {
        v("type", &CameraShake::type);
        v("noise", &CameraShake::noise);
        v("transitionTime", &CameraShake::transitionTime);
        v("duration", &CameraShake::duration);
    }
};

}  // namespace gb::cameras
