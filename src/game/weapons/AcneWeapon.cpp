#include "game/weapons/AcneWeapon.h"

namespace gb::weapons {

void AcneWeapon::StartAttack() {
    if (!isActiveAndEnabled()) return;
    const std::size_t shots = Strategy().GetDirections().size();
    AddShot();
    StartRoutine(FireSpaced(shots));
}

engine::scene::Routine AcneWeapon::FireSpaced(std::size_t shots) {
    for (std::size_t i = 0; i < shots; ++i) {
        co_await engine::scene::Seconds{timeBetweenShots};
        const auto directions = Strategy().GetDirections();
        if (i < directions.size()) FireBullet(directions[i]);
    }
}

}  // namespace gb::weapons
