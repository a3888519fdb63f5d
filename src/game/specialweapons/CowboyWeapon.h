#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "game/attacks/Attacker.h"
#include "game/specialweapons/PeriodicWeapon.h"

namespace gb::specialweapons {

// The cowboy's spinning saw: it strikes whatever touches it every timeBetweenAttacks seconds,
// sparking (impactFx) while it cuts into something. The blade's spin is a SawRotator's.
class CowboyWeapon : public PeriodicWeapon {
public:
    engine::scene::Ref<engine::render::ParticleSystem> impactFx;  // optional
    engine::scene::Ref<attacks::Attacker> attacker;

    template <class V>
    static void Reflect(V& v) {
        PeriodicWeapon::Reflect(v);
        v("impactFx", &CowboyWeapon::impactFx);
        v("attacker", &CowboyWeapon::attacker);
    }

protected:
    attacks::Attacker* StrikeAttacker() const override { return attacker.get(); }
    // The saw's period is the weapon's cooldown.
    float Period() const override { return timeBetweenAttacks; }
    const char* PeriodPart() const override { return "positive timeBetweenAttacks"; }
    void Struck(bool hit) override;
};

}  // namespace gb::specialweapons
