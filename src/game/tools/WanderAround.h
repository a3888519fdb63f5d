#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"

namespace gb::tools {

// A slow noise drift of an object's local position and rotation around where it stands. When
// something else moves or turns the object, the drift goes on around the new place.
class WanderAround : public engine::scene::Behaviour {
public:
    bool isWorking = false;
    glm::vec3 TranslateAmplitude{0.2f, 0.2f, 0.2f};  // local units
    glm::vec3 RotateAmplitude{7, 5, 7};              // degrees
    float TimeScale = 0.1f;

    glm::vec3 OriginalPosition() const { return startPosition_; }
    glm::vec3 OriginalRotation() const { return startAngles_; }
    float Offset() const { return offset_; }

    void StartWandering();
    void StopWandering() { isWorking = false; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { isWorking = false; }

    template <class V>
    static void Reflect(V& v) {
        v("isWorking", &WanderAround::isWorking);
        v("TranslateAmplitude", &WanderAround::TranslateAmplitude);
        v("RotateAmplitude", &WanderAround::RotateAmplitude);
        v("TimeScale", &WanderAround::TimeScale);
    }

private:
    void Anchor();
    glm::vec3 Noise(const glm::vec3& amplitude) const;

    glm::vec3 startPosition_{0}, lastPosition_{0}, startAngles_{0}, lastAngles_{0};
    float offset_ = 0;
};

}  // namespace gb::tools
