/*
 * Shakes a virtual camera in its own axes: Apply moves phase_ on by the frame's scaled time, reads
 * six noise channels there and adds three to the position and three to the rotation.
 */
#include "engine/camera/VcamNoise.h"

#include <algorithm>

#include "engine/camera/CameraState.h"
#include "engine/core/PerlinNoise.h"

namespace gb::engine::camera {
namespace {

// -1..1 on channel `channel` (six independent rows of the noise), 0 at the start of the pattern.
float Channel(float phase, int channel) {
    // Rows 0.37, 11.67, 22.97 and so on miss the whole numbers, where the noise is flat at 0.5.
    float row = 0.37f + 11.3f * static_cast<float>(channel);
    float value = core::PerlinNoise::Sample(phase, row) - core::PerlinNoise::Sample(0, row);
    return std::clamp(value * 2.f, -1.f, 1.f);
}

}  // namespace

void VcamNoise::Apply(const Vcam&, CameraState& state, float deltaTime) {
    phase_ += deltaTime * profile.frequency * frequencyGain;
    glm::vec3 move{Channel(phase_, 0), Channel(phase_, 1), Channel(phase_, 2)};
    glm::vec3 turn{Channel(phase_, 3), Channel(phase_, 4), Channel(phase_, 5)};
    // Uses the rotation before this frame's shake turns it, so the order matters.
    state.position += state.rotation * (move * profile.positionAmplitude * amplitudeGain);
    state.rotation = state.rotation * glm::quat(glm::radians(turn * profile.rotationAmplitude * amplitudeGain));
}

}  // namespace gb::engine::camera
