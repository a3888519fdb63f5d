#include "game/weapons/AcneWeapon.h"

#include <glm/gtc/quaternion.hpp>

namespace gb::weapons {

void AcneWeapon::StartAttack() {
    if (!isActiveAndEnabled()) return;
    // Drawn once, as seen from the weapon, so that each shot keeps its place in the fan but
    // leaves along the way the car faces when it is fired.
    const glm::quat toWeapon = glm::inverse(transform().rotation());
    Volley fan = Strategy().GetDirections();
    for (glm::vec3& direction : fan) direction = toWeapon * direction;
    AddShot();
    StartRoutine(FireSpaced(std::move(fan)));
}

engine::scene::Routine AcneWeapon::FireSpaced(Volley fan) {
    for (const glm::vec3& direction : fan) {
        co_await engine::scene::Seconds{timeBetweenShots};
        FireBullet(transform().rotation() * direction);
    }
}

}  // namespace gb::weapons
