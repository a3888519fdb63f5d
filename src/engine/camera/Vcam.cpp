/*
 * Computes the state a virtual camera proposes, in a fixed order: position, Body extensions,
 * rotation, Aim extensions, then Noise extensions. Each step builds on the state left by the one
 * before. Enabling the camera enters it in the CameraSystem, and the brain then calls UpdateState
 * while it is live.
 */
#include "engine/camera/Vcam.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VcamExtension.h"
#include "engine/scene/Transform.h"

namespace gb::engine::camera {
namespace {

scene::Transform* TransformOf(const scene::Ref<scene::GameObject>& target) {
    auto* object = target.get();
    return object ? &object->transform() : nullptr;
}

}  // namespace

void Vcam::OnEnable() {
    snapped_ = false;
    CameraSystem::Of(app::Engine::Of(gameObject())).Add(*this);
}

void Vcam::OnDisable() {
    CameraSystem::Of(app::Engine::Of(gameObject())).Remove(*this);
}

void Vcam::SetFollow(scene::Transform* target) {
    follow_.Reset(target ? &target->gameObject() : nullptr);
    // The next update jumps to the new target instead of easing over from the old one.
    snapped_ = false;
}

void Vcam::SetLookAt(scene::Transform* target) {
    lookAt_.Reset(target ? &target->gameObject() : nullptr);
}

scene::Transform* Vcam::Follow() const {
    return TransformOf(follow_);
}

scene::Transform* Vcam::LookAt() const {
    return TransformOf(lookAt_);
}

const CameraState& Vcam::UpdateState(float deltaTime) {
    const auto& own = transform();
    state_.fieldOfView = fieldOfView;
    state_.position = own.position();
    if (auto* follow = Follow()) {
        // Since exp(-4.6) is about 0.01, followDamping is the time to close 99% of the gap. With
        // damping 1, a step of 0.5 s leaves 10%, and a second one leaves 1%, the same as a single
        // step of 1 s.
        glm::vec3 wanted = follow->position() + followOffset;
        // Frame-rate independent easing: the same share of the gap closes per second.
        if (!snapped_ || followDamping <= 0 || deltaTime <= 0)
            followedPosition_ = wanted;
        else
            followedPosition_ += (wanted - followedPosition_) * (1 - std::exp(-deltaTime * 4.6f / followDamping));
        snapped_ = true;
        // Extensions change state_ and not followedPosition_, so their offsets do not feed back
        // into the easing.
        state_.position = followedPosition_;
    }
    ApplyExtensions(VcamStage::Body, deltaTime);

    state_.rotation = own.rotation();
    if (auto* lookAt = LookAt()) {
        glm::vec3 direction = lookAt->position() - state_.position;
        // Closer than 0.1 mm there is no usable direction to normalize, so the object's own
        // rotation stays.
        if (glm::dot(direction, direction) > 1e-8f)
            state_.rotation = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
    }
    ApplyExtensions(VcamStage::Aim, deltaTime);
    // Noise comes after aiming, or the look-at step would turn the camera back and cancel part of
    // the shake.
    ApplyExtensions(VcamStage::Noise, deltaTime);
    return state_;
}

void Vcam::ApplyExtensions(VcamStage stage, float deltaTime) {
    // Straight over the components: this runs every frame and must not allocate.
    for (const auto& component : gameObject().components()) {
        // Extensions of one stage run in component order, each seeing the changes of those before
        // it.
        auto* extension = dynamic_cast<VcamExtension*>(component.get());
        if (extension && !extension->IsDestroyed() && extension->enabled() && extension->Stage() == stage)
            extension->Apply(*this, state_, deltaTime);
    }
}

}  // namespace gb::engine::camera
