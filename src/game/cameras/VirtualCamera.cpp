/*
 * Switches a camera object on and off, aims it, and shakes it by driving the two gains of its
 * noise component. SetShake is the way in for shakes: it ends any running routine and starts
 * Shake, which awaits RampGains to rise, holds, then awaits it again to fall. shakeRoutine_ and
 * isShaking_ carry the state between these calls and the running routine.
 */
#include "game/cameras/VirtualCamera.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/camera/Vcam.h"
#include "engine/camera/VcamNoise.h"
#include "engine/scene/GameObject.h"
#include "game/cameras/CameraShake.h"

namespace gb::cameras {

bool VirtualCamera::IsActive() const {
    return gameObject().activeSelf();
}

void VirtualCamera::SetActive(bool on) {
    auto* vcam = cm.get();
    if (!vcam || vcam->gameObject().activeSelf() == on) return;
    // Done before the switch so the gains go back to zero; otherwise the camera would come back
    // with the noise it had when it was turned off.
    if (shakeRoutine_) SetShake(nullptr);
    vcam->gameObject().SetActive(on);
}

void VirtualCamera::LookAt(engine::scene::Transform* target) {
    if (auto* vcam = cm.get()) {
        vcam->SetFollow(target);
        vcam->SetLookAt(target);
    }
}

void VirtualCamera::SetShake(const CameraShake* shake) {
    auto* noise = Noise();
    if (!noise) {
        isShaking_ = false;
        return;
    }
    // Two routines must never write the same gains, so the old one ends before a new one starts or
    // the gains are zeroed.
    StopShakeRoutine();
    if (!shake || !shake->noise) {
        isShaking_ = false;
        noise->amplitudeGain = 0;
        noise->frequencyGain = 0;
        return;
    }
    shakeRoutine_ = StartRoutine(Shake(*shake));
}

engine::camera::VcamNoise* VirtualCamera::Noise() const {
    auto* vcam = cm.get();
    return vcam ? vcam->gameObject().GetComponent<engine::camera::VcamNoise>() : nullptr;
}

void VirtualCamera::StopShakeRoutine() {
    if (shakeRoutine_) StopRoutine(shakeRoutine_);
    shakeRoutine_ = {};
}

// Takes the shake by value because the coroutine outlives the call: the caller's object may be
// gone by the first resume. The transition time is split evenly, so 0.4 with a duration of 1 rises
// for 0.2 s, holds for 1 s and falls for 0.2 s, 1.4 s in all.
engine::scene::Routine VirtualCamera::Shake(CameraShake shake) {
    float half = shake.transitionTime * 0.5f;
    Noise()->profile = shake.noise->shakeNoise;
    isShaking_ = true;
    co_await RampGains(shake.noise->amplitudeGain, shake.noise->frequencyGain, half);
    co_await engine::scene::Seconds{shake.duration};
    co_await RampGains(0, 0, half);
    isShaking_ = false;
    shakeRoutine_ = {};
}

// Moves both gains from where they are to the given values over `duration` seconds of game time.
engine::scene::Routine VirtualCamera::RampGains(float amplitude, float frequency, float duration) {
    auto* start = Noise();
    if (!start) co_return;
    // The ramp starts from the current gains, so a shake that replaces another one does not jump.
    const float fromAmplitude = start->amplitudeGain, fromFrequency = start->frequencyGain;
    const auto& clock = engine::app::Engine::Of(gameObject()).clock();
    for (float elapsed = 0, t = 0; t < 1;) {
        if (duration > 0) {
            co_await engine::scene::NextFrame{};
            elapsed += clock.deltaTime();
        }
        // A zero or negative duration gives 1 without waiting, so the loop runs once and sets the
        // targets at once. Otherwise, going from 0 to 2 over 0.5 s, an elapsed 0.125 s gives t =
        // 0.25 and a gain of 0.5.
        t = duration > 0 ? std::min(elapsed / duration, 1.f) : 1.f;
        // Looked up again after every wait: the camera may have lost its noise stage meanwhile.
        auto* noise = Noise();
        if (!noise) co_return;
        noise->amplitudeGain = fromAmplitude + (amplitude - fromAmplitude) * t;
        noise->frequencyGain = fromFrequency + (frequency - fromFrequency) * t;
    }
}

}  // namespace gb::cameras
