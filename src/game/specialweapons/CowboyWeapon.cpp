/*
 * Switches the optional impact sparks on after a hit and off after a miss.
 */
#include "game/specialweapons/CowboyWeapon.h"

namespace gb::specialweapons {

void CowboyWeapon::Struck(bool hit) {
    auto* sparks = impactFx.get();
    if (!sparks) return;
    if (hit)
        sparks->Play();
    else
        sparks->Stop();
}

}  // namespace gb::specialweapons
