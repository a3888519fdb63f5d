#pragma once
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::engine::camera {

class Vcam;

// Sits on the main camera and moves it to the live virtual camera every frame, after the
// updates. When the live camera changes it blends from wherever the main camera was (even in the
// middle of another blend) to the new one over `defaultBlend`, on game time. The very first
// camera is cut to.
class CameraBrain : public scene::Behaviour {
public:
    CameraBlend defaultBlend;

    template <class V>
    static void Reflect(V& v) {
        v("defaultBlend", &CameraBrain::defaultBlend);
    }

    void OnEnable() override;
    void OnDisable() override;

    bool IsBlending() const { return blending_; }
    // The camera shown (or blended to); nullptr before any.
    Vcam* ActiveVirtualCamera() const;

    // The camera stage's work for this brain.
    void UpdateCamera();

private:
    scene::Ref<Vcam> active_;
    CameraState output_;
    CameraState blendFrom_;
    float blendElapsed_ = 0;
    CameraBlend blend_;
    bool blending_ = false;
    bool hasOutput_ = false;
};

}  // namespace gb::engine::camera
