#pragma once
#include "engine/camera/Vcam.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/cameras/CameraType.h"

namespace gb::engine::camera {
class VcamNoise;
}
namespace gb::engine::scene {
class Transform;
}

namespace gb::cameras {

struct CameraShake;

// One of the game's cameras, of a type, over the engine's virtual camera `cm` on the same
// object. Being active means being a candidate for the main camera; it runs its own shakes.
class VirtualCamera : public engine::scene::Behaviour {
public:
    CameraType type = CameraType::None;
    engine::scene::Ref<engine::camera::Vcam> cm;

    // Data names the type "cameraType": "type" names the component itself there.
    template <class V>
    static void Reflect(V& v) {
        v("cameraType", &VirtualCamera::type);
        v("cm", &VirtualCamera::cm);
    }

    bool IsActive() const;
    bool IsShaking() const { return isShaking_; }

    // Changes only on a change of state; a running shake is stopped and cleared first.
    void SetActive(bool on);
    // Looks at and follows `target`; null clears both.
    void LookAt(engine::scene::Transform* target);
    void ResetLook() { LookAt(nullptr); }
    // Starts `shake` afresh; null, or a shake without noise, stills the camera at once. A camera
    // without a noise stage never shakes.
    void SetShake(const CameraShake* shake);

private:
    engine::camera::VcamNoise* Noise() const;
    void StopShakeRoutine();
    engine::scene::Routine Shake(CameraShake shake);
    engine::scene::Routine RampGains(float amplitude, float frequency, float duration);

    bool isShaking_ = false;
    engine::scene::RoutineHandle shakeRoutine_;
};

}  // namespace gb::cameras
