/*
 * Turns the object every LateUpdate so that its forward axis points away from the camera, along
 * the masked line between them.
 */
#include "game/cameras/CameraFacingObject.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace gb::cameras {

void CameraFacingObject::OnEnable() {
    if (!facingCamera) facingCamera = engine::render::Camera::Main(gameObject().world());
    vectorMask = {ignoreXOffset ? 0.f : 1.f, ignoreYOffset ? 0.f : 1.f, ignoreZOffset ? 0.f : 1.f};
}

void CameraFacingObject::LateUpdate() {
    auto* camera = facingCamera.get();
    if (!camera) return;
    auto& own = transform();
    // The mask is applied after the offset, so an ignored axis loses its share of cameraOffset
    // too.
    glm::vec3 direction = ((own.position() - camera->transform().position()) + cameraOffset) * vectorMask;
    // A direction near zero, as when all three axes are ignored, cannot be normalised, so the last
    // rotation stays.
    if (glm::dot(direction, direction) < 1e-10f) return;
    own.SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
}

}  // namespace gb::cameras
