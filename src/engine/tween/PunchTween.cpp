/*
 * Computes a punch's offset as a sine wave of whole cycles whose height shrinks steadily to
 * nothing.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gb::engine::tween {

PunchTween::PunchTween(Binder binder, glm::vec3 punch, float seconds, int vibrato, float elasticity)
    : OffsetTween(std::move(binder), seconds),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

glm::vec3 PunchTween::Offset(float p) const {
    // With one vibration, p 0.25 gives 0.75 of the punch and p 0.75 gives -0.25 times elasticity.
    float swing = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(vibrato_) * p);
    if (swing < 0) swing *= elasticity_;
    return punch_ * ((1 - p) * swing);
}

}  // namespace gb::engine::tween
