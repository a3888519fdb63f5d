#include "game/specialweapons/CowboyWeapon.h"

#include "game/specialweapons/WeaponAttackers.h"

namespace gb::specialweapons {

void CowboyWeapon::Awake() {
    Weapon::Awake();
    // The cooldown is the saw's period; zero would strike every frame.
    ready_ = HasParts(*this, {{"attackResolver", static_cast<bool>(attackResolver)},
                              {"attacker", static_cast<bool>(attacker)},
                              {"positive timeBetweenAttacks", timeBetweenAttacks > 0}});
}

void CowboyWeapon::Start() {
    if (!ready_) return;
    ConfigureAttacker(*this, *attacker, damageType);
    StartRoutine(Cut());
}

engine::scene::Routine CowboyWeapon::Cut() {
    while (true) {
        const bool cutting = attackResolver->Resolve().HasHits();
        ++strikes_;
        if (auto* sparks = impactFx.get()) {
            if (cutting)
                sparks->Play();
            else
                sparks->Stop();
        }
        co_await engine::scene::Seconds{timeBetweenAttacks};
    }
}

}  // namespace gb::specialweapons
