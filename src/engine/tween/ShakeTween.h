#pragma once
#include <vector>

#include "engine/tween/OffsetTween.h"

namespace gb::engine::tween {

// A shake: the value jumps between random offsets within `strength` (per axis), about `vibrato`
// times a second, alternating sides; `randomness` (0..180) is how far each jump may stray from
// plain alternation, and with `fadeOut` the jumps die down toward the end. The offsets are drawn
// from the engine's global generator when the shake starts.
class ShakeTween : public OffsetTween {
public:
    ShakeTween(Binder binder, glm::vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut);

protected:
    void Startup() override;
    glm::vec3 Offset(float p) const override;

private:
    glm::vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    std::vector<glm::vec3> points_;  // offsets at evenly spaced moments, 0 first and last
};

}  // namespace gb::engine::tween
