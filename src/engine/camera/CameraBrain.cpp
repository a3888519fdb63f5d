/*
 * Copies the live virtual camera's state, or a blend toward it, onto the transform and lens of its
 * own object. CameraSystem calls UpdateCamera on the brains that registered in OnEnable. The last
 * output is kept between frames, since it is the starting point of the next blend.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/Vcam.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Eases.h"

namespace gb::engine::camera {

void CameraBrain::OnEnable() {
    CameraSystem::Of(app::Engine::Of(gameObject())).Add(*this);
}

void CameraBrain::OnDisable() {
    CameraSystem::Of(app::Engine::Of(gameObject())).Remove(*this);
}

Vcam* CameraBrain::ActiveVirtualCamera() const {
    return active_.get();
}

void CameraBrain::UpdateCamera() {
    Vcam* live = CameraSystem::Of(app::Engine::Of(gameObject())).Live();
    // With no live camera the object holds its last pose, and active_ is kept, so a blend starts
    // later only if a different camera takes over.
    if (!live) {
        blending_ = false;
        return;
    }
    float deltaTime = gameObject().world().clock().deltaTime();
    if (live != active_.get()) {
        blending_ = hasOutput_ && defaultBlend.duration > 0;
        blendFrom_ = output_;
        // A copy, so editing defaultBlend during a blend affects the next one.
        blend_ = defaultBlend;
        blendElapsed_ = 0;
        active_ = live;
    }
    // The target is worked out afresh during a blend too, so the blend ends on a moving camera
    // without a jump.
    const CameraState& target = live->UpdateState(deltaTime);
    if (blending_) {
        blendElapsed_ += deltaTime;
        // Frame times summed in floats fall a hair short of the duration: allow for that, or the
        // blend would end one frame late.
        constexpr float kSlack = 1e-4f;
        float progress = blendElapsed_ + kSlack >= blend_.duration ? 1.f : blendElapsed_ / blend_.duration;
        output_ = CameraState::Lerp(blendFrom_, target, tween::Eases::Evaluate(blend_.ease, progress));
        if (progress >= 1) blending_ = false;
    } else {
        output_ = target;
    }
    hasOutput_ = true;

    auto& own = transform();
    own.SetPosition(output_.position);
    own.SetRotation(output_.rotation);
    if (auto* lens = gameObject().GetComponent<render::Camera>()) lens->fieldOfView = output_.fieldOfView;
}

}  // namespace gb::engine::camera
