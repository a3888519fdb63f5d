#pragma once
#include "engine/camera/CameraState.h"
#include "engine/camera/VcamExtension.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace gb::engine::camera {

// A virtual camera: a proposal of where the main camera should be. It does not draw; the brain
// on the main camera takes the live one (the highest priority among the enabled ones, the one
// enabled last on a tie) and blends toward it when that changes.
//
// Without targets it is where its object is and looks where its object looks. With a follow
// target it keeps `followOffset` (world axes) from it, easing in over `followDamping` seconds;
// with a look-at target it turns toward it. Extensions on the same object rework the result.
class Vcam : public scene::Behaviour {
public:
    int priority = 10;
    float fieldOfView = 60;  // the lens: vertical degrees at the main camera's reference aspect
    glm::vec3 followOffset{0, 10, -10};
    float followDamping = 0;  // seconds to close most of the gap; 0 sticks to the target

    template <class V>
    static void Reflect(V& v) {
        v("priority", &Vcam::priority);
        v("fieldOfView", &Vcam::fieldOfView);
        v("followOffset", &Vcam::followOffset);
        v("followDamping", &Vcam::followDamping);
    }

    void OnEnable() override;
    void OnDisable() override;

    // Null clears the target.
    void SetFollow(scene::Transform* target);
    void SetLookAt(scene::Transform* target);
    // The targets while their objects exist.
    scene::Transform* Follow() const;
    scene::Transform* LookAt() const;

    // Works out this frame's state: body, then aim, then the extensions of each stage. The brain
    // calls it once per frame for the live camera.
    const CameraState& UpdateState(float deltaTime);

private:
    void ApplyExtensions(VcamStage stage, float deltaTime);

    scene::Ref<scene::GameObject> follow_;
    scene::Ref<scene::GameObject> lookAt_;
    CameraState state_;
    glm::vec3 followedPosition_{0};
    bool snapped_ = false;
};

}  // namespace gb::engine::camera
