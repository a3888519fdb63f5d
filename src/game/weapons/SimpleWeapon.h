#pragma once
#include "game/weapons/RangedWeapon.h"

namespace gb::weapons {

// The plain gun: bullets of `damagerType` (Simple unless the template says otherwise) along
// its fire strategy's directions.
class SimpleWeapon : public RangedWeapon {
public:
    damagers::DamagerType damagerType = damagers::DamagerType::Simple;

    template <class V>
    static void Reflect(V& v) {
        RangedWeapon::Reflect(v);
        v("damagerType", &SimpleWeapon::damagerType);
    }

    damagers::DamagerType DamagerType() const override { return damagerType; }
};

}  // namespace gb::weapons
