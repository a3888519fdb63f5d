#pragma once
#include "game/damagers/Bullet.h"

namespace gb::damagers {

// A bullet that flies straight and does nothing more when it hits.
class SimpleBullet : public Bullet {
public:
    DamagerType Type() const override { return DamagerType::Simple; }
};

}  // namespace gb::damagers
