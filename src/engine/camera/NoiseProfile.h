#pragma once
#include <glm/glm.hpp>

namespace gb::engine::camera {

// The shape of a camera's shake at gains of 1: how far it may wander on each of its own axes
// and how fast.
struct NoiseProfile {
    glm::vec3 positionAmplitude{0};  // metres along the camera's right, up and forward
    glm::vec3 rotationAmplitude{0};  // degrees of pitch, yaw and roll
    float frequency = 1;             // noise cycles per second

    template <class V>
    static void Reflect(V& v) {
        v("positionAmplitude", &NoiseProfile::positionAmplitude);
        v("rotationAmplitude", &NoiseProfile::rotationAmplitude);
        v("frequency", &NoiseProfile::frequency);
    }
};

}  // namespace gb::engine::camera
