#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::engine::camera {

class Vcam;
struct CameraState;

// When an extension works on its camera's state: after the camera placed itself, after it turned
// toward its look-at target, or last, where shakes go so that nothing undoes them.
enum class VcamStage { Body, Aim, Noise };

// A behaviour beside a Vcam that reworks the state the camera proposes, every frame the camera
// is live. Disabled extensions are skipped.
class VcamExtension : public scene::Behaviour {
public:
    virtual VcamStage Stage() const = 0;
    virtual void Apply(const Vcam& vcam, CameraState& state, float deltaTime) = 0;
};

}  // namespace gb::engine::camera
