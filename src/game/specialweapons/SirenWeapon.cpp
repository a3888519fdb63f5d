/*
 * Strikes in an endless routine: Awake checks the parts, Start sets up the attacker and launches
 * Pulse, and Pulse resolves a strike, then waits attackPeriod seconds.
 */
#include "game/specialweapons/SirenWeapon.h"

#include "game/specialweapons/WeaponAttackers.h"

namespace gb::specialweapons {

void SirenWeapon::Awake() {
    Weapon::Awake();
    // A period of zero would strike every frame.
    ready_ = HasParts(*this, {{"attackResolver", static_cast<bool>(attackResolver)},
                              {"attacker", static_cast<bool>(attacker)},
                              {"positive attackPeriod", attackPeriod > 0}});
}

void SirenWeapon::Start() {
    if (!ready_) return;
    ConfigureAttacker(*this, *attacker, damageType);
    StartRoutine(Pulse());
}

engine::scene::Routine SirenWeapon::Pulse() {
    while (true) {
        // Resolving before the wait makes the first strike immediate; at a period of 1, strikes
        // fall near 0, 1 and 2 seconds.
        attackResolver->Resolve();
        ++strikes_;
        co_await engine::scene::Seconds{attackPeriod};
    }
}

}  // namespace gb::specialweapons
