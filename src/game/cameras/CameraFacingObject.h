#pragma once
#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::cameras {

// Keeps a label or sprite turned toward a camera (the main camera unless told otherwise). The
// ignored axes are left out of the direction, so a label can stay upright.
class CameraFacingObject : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::render::Camera> facingCamera;
    bool ignoreXOffset = false;
    bool ignoreYOffset = false;
    bool ignoreZOffset = false;
    glm::vec3 cameraOffset{0, 1.25f, 0};
    glm::vec3 vectorMask{1, 1, 1};  // 0 on each ignored axis, worked out when enabled

    template <class V>
    static void Reflect(V& v) {
        v("facingCamera", &CameraFacingObject::facingCamera);
        v("ignoreXOffset", &CameraFacingObject::ignoreXOffset);
        v("ignoreYOffset", &CameraFacingObject::ignoreYOffset);
        v("ignoreZOffset", &CameraFacingObject::ignoreZOffset);
        v("cameraOffset", &CameraFacingObject::cameraOffset);
    }

    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace gb::cameras
