#pragma once
#include "engine/scene/Ref.h"
#include "game/attacks/SimpleAttacker.h"
#include "game/specialweapons/PeriodicWeapon.h"

namespace gb::specialweapons {

// The siren's aura: it strikes around the car at once and then every attackPeriod seconds.
class SirenWeapon : public PeriodicWeapon {
public:
    engine::scene::Ref<attacks::SimpleAttacker> attacker;
    float attackPeriod = 1;  // seconds

    template <class V>
    static void Reflect(V& v) {
        PeriodicWeapon::Reflect(v);
        v("attacker", &SirenWeapon::attacker);
        v("attackPeriod", &SirenWeapon::attackPeriod);
    }

protected:
    attacks::Attacker* StrikeAttacker() const override { return attacker.get(); }
    float Period() const override { return attackPeriod; }
    const char* PeriodPart() const override { return "positive attackPeriod"; }
};

}  // namespace gb::specialweapons
