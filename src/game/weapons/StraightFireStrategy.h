#pragma once
#include "game/weapons/FireStrategy.h"

namespace gb::weapons {

// One shot straight ahead.
class StraightFireStrategy : public FireStrategy {
public:
    std::vector<glm::vec3> GetDirections() const override { return {Forward()}; }
};

}  // namespace gb::weapons
