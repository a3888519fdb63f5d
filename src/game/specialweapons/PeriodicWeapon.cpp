/*
 * Strikes on a timer: Awake checks the parts and period the subclass supplies, Start sets up its
 * attacker and starts the Strike routine, and that routine resolves, counts and reports a strike
 * to Struck before each wait.
 */
#include "game/specialweapons/PeriodicWeapon.h"

#include "game/attacks/Attacker.h"
#include "game/specialweapons/WeaponAttackers.h"

namespace gb::specialweapons {

void PeriodicWeapon::Awake() {
    Weapon::Awake();
    // A period of zero would strike every frame.
    ready_ = HasParts(*this, {{"attackResolver", static_cast<bool>(attackResolver)},
                              {"attacker", StrikeAttacker() != nullptr},
                              {PeriodPart(), Period() > 0}});
}

void PeriodicWeapon::Start() {
    if (!ready_) return;
    ConfigureAttacker(*this, *StrikeAttacker(), damageType);
    StartRoutine(Strike());
}

engine::scene::Routine PeriodicWeapon::Strike() {
    while (true) {
        const bool hit = attackResolver->Resolve().HasHits();
        ++strikes_;
        Struck(hit);
        // Period() is asked again each round, so a changed value counts from the next wait.
        co_await engine::scene::Seconds{Period()};
    }
}

}  // namespace gb::specialweapons
