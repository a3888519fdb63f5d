/*
 * Writes base plus noise to the local position and angles each frame and remembers what it wrote.
 * A pose that differs from the remembered one was set elsewhere, so the base is taken anew from
 * it.
 */
#include "game/tools/WanderAround.h"

#include "engine/app/Engine.h"
#include "engine/core/PerlinNoise.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace gb::tools {

// Each axis samples the noise 5 apart (0, 5, 10), so the axes do not move in step. A sample of
// 0.75 with amplitude 0.2 gives 0.2 * (1 - 1.5) = -0.1.
glm::vec3 WanderAround::Noise(const glm::vec3& amplitude) const {
    float t = engine::app::Engine::Of(gameObject()).clock().time() * TimeScale + offset_;
    glm::vec3 out;
    for (int k = 0; k < 3; ++k)
        out[k] = amplitude[k] * (1 - 2 * engine::core::PerlinNoise::Sample(t, 5.0f * static_cast<float>(k)));
    return out;
}

void WanderAround::Anchor() {
    offset_ = engine::core::Random::Value() * 1000;
    startPosition_ = lastPosition_ = transform().localPosition() - Noise(TranslateAmplitude);
    startAngles_ = lastAngles_ = transform().localEulerAngles() - Noise(RotateAmplitude);
}

void WanderAround::Awake() {
    Anchor();
}

void WanderAround::StartWandering() {
    Anchor();
    isWorking = true;
}

void WanderAround::LateUpdate() {
    if (!isWorking) return;
    auto& t = transform();
    glm::vec3 move = Noise(TranslateAmplitude);
    // Taking the noise off first keeps the object where it was put: moved to 5 with noise 0.1, the
    // base becomes 4.9 and the sum is 5 again.
    if (t.localPosition() != lastPosition_) startPosition_ = t.localPosition() - move;
    t.SetLocalPosition(startPosition_ + move);
    // Read back through the getter, because the exact comparison in the next frame uses the getter
    // too.
    lastPosition_ = t.localPosition();

    glm::vec3 turn = Noise(RotateAmplitude);
    if (t.localEulerAngles() != lastAngles_) startAngles_ = t.localEulerAngles() - turn;
    t.SetLocalEulerAngles(startAngles_ + turn);
    lastAngles_ = t.localEulerAngles();
}

}  // namespace gb::tools
