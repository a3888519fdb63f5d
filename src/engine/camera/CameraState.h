#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gb::engine::camera {

// Where a camera is, where it looks and how wide it sees: what a virtual camera proposes and
// what the brain hands to the real camera.
struct CameraState {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // vertical, degrees, at the camera's reference aspect

    glm::vec3 forward() const { return rotation * glm::vec3(0, 0, 1); }

    static CameraState Lerp(const CameraState& from, const CameraState& to, float t) {
        return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
                glm::mix(from.fieldOfView, to.fieldOfView, t)};
    }
};

}  // namespace gb::engine::camera
