#pragma once
#include "engine/tween/OffsetTween.h"

namespace gb::engine::tween {

// A punch: the value springs toward `punch` and back, `vibrato` times over the duration, each
// swing smaller than the one before; `elasticity` (0..1) is how far it swings past the start on
// the way back (0: never).
class PunchTween : public OffsetTween {
public:
    PunchTween(Binder binder, glm::vec3 punch, float seconds, int vibrato, float elasticity);

protected:
    glm::vec3 Offset(float p) const override;

private:
    glm::vec3 punch_;
    int vibrato_;
    float elasticity_;
};

}  // namespace gb::engine::tween
