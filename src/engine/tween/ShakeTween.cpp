/*
 * Draws a zigzag of random points at startup, then finds the offset at a given progress by
 * interpolating between neighbours. Startup has to fill points_ before Offset has anything to
 * show; since a tween starts once, loops and restarts replay the same points.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace gb::engine::tween {

ShakeTween::ShakeTween(Binder binder, glm::vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut)
    : OffsetTween(std::move(binder), seconds),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f) / 180.0f),
      fadeOut_(fadeOut) {}

void ShakeTween::Startup() {
    // 10 a second over 0.5 seconds gives 5 segments and 6 points. At least 2 segments, so that one
    // point lies between the zero ends.
    int segments = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato_) * duration)));
    points_.assign(static_cast<std::size_t>(segments) + 1, glm::vec3(0));
    for (int k = 1; k < segments; ++k) {
        float fade = fadeOut_ ? 1 - static_cast<float>(k) / static_cast<float>(segments) : 1;
        float side = k % 2 == 1 ? 1.0f : -1.0f;
        glm::vec3 jitter(core::Random::Range(-1.0f, 1.0f), core::Random::Range(-1.0f, 1.0f),
                         core::Random::Range(-1.0f, 1.0f));
        glm::vec3 direction = glm::vec3(side) * (1 - randomness_) + jitter * randomness_;
        points_[static_cast<std::size_t>(k)] = strength_ * direction * fade;
    }
    OffsetTween::Startup();
}

glm::vec3 ShakeTween::Offset(float p) const {
    if (points_.size() < 2) return glm::vec3(0);
    float scaled = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(points_.size() - 1);
    // At p 1 with 6 points, scaled is 5 but index stops at 4, so index + 1 stays in range and t is
    // 1.
    auto index = std::min(static_cast<std::size_t>(scaled), points_.size() - 2);
    float t = scaled - static_cast<float>(index);
    return points_[index] + (points_[index + 1] - points_[index]) * t;
}

}  // namespace gb::engine::tween
