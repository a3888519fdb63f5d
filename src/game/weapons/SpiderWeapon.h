#pragma once
#include "game/weapons/RangedWeapon.h"

namespace gb::weapons {

// The spider's gun: homing web balls along its fire strategy's directions.
class SpiderWeapon : public RangedWeapon {
public:
    damagers::DamagerType damagerType = damagers::DamagerType::Spider;

    template <class V>
    static void Reflect(V& v) {
        RangedWeapon::Reflect(v);
        v("damagerType", &SpiderWeapon::damagerType);
    }

    damagers::DamagerType DamagerType() const override { return damagerType; }
};

}  // namespace gb::weapons
