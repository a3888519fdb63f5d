#pragma once
#include "game/weapons/FireStrategy.h"

namespace gb::weapons {

// One shot straight ahead.
class StraightFireStrategy : public FireStrategy {
public:
    Volley GetDirections() const override { return {Forward()}; }
};

}  // namespace gb::weapons
