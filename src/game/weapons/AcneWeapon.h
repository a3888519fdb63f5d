#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/weapons/RangedWeapon.h"

namespace gb::weapons {

// The acne's gun: one volley is a burst of homing blobs, each fired timeBetweenShots seconds
// after the one before (the first one too), so the blobs come spaced along the way.
class AcneWeapon : public RangedWeapon {
public:
    damagers::DamagerType damagerType = damagers::DamagerType::Acne;
    float timeBetweenShots = 0.3f;  // seconds

    template <class V>
    static void Reflect(V& v) {
        RangedWeapon::Reflect(v);
        v("damagerType", &AcneWeapon::damagerType);
        v("timeBetweenShots", &AcneWeapon::timeBetweenShots);
    }

    damagers::DamagerType DamagerType() const override { return damagerType; }

protected:
    void StartAttack() override;

private:
    // The fan's directions in the weapon's own space, each fired after its wait along where it
    // points then, so a turning car sprays its burst.
    engine::scene::Routine FireSpaced(Volley fan);
};

}  // namespace gb::weapons
