#pragma once
#include "game/damagers/HomingBullet.h"

namespace gb::damagers {

// The acne car's homing bullet.
class AcneBullet : public HomingBullet {
public:
    DamagerType Type() const override { return DamagerType::Acne; }
};

}  // namespace gb::damagers
