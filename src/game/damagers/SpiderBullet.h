#pragma once
#include "game/damagers/HomingBullet.h"

namespace gb::damagers {

// The spider's homing bullet.
class SpiderBullet : public HomingBullet {
public:
    DamagerType Type() const override { return DamagerType::Spider; }
};

}  // namespace gb::damagers
