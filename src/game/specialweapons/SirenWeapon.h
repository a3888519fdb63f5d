#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/attacks/SimpleAttacker.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/combat/DamageType.h"
#include "game/weapons/Weapon.h"

namespace gb::specialweapons {

// The siren's aura: from its first frame on it strikes around the car at once and then every
// attackPeriod seconds, for as long as it is shown. The car never attacks with it.
class SirenWeapon : public weapons::Weapon {
public:
    engine::scene::Ref<attacks::StandardAttackResolver> attackResolver;
    engine::scene::Ref<attacks::SimpleAttacker> attacker;
    combat::DamageType damageType = combat::DamageType::Normal;
    float attackPeriod = 1;  // seconds

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("attackResolver", &SirenWeapon::attackResolver);
        v("attacker", &SirenWeapon::attacker);
        v("damageType", &SirenWeapon::damageType);
        v("attackPeriod", &SirenWeapon::attackPeriod);
    }

    void Awake() override;
    void Start() override;

    bool CanAttack() const override { return false; }
    void Attack() override {}

    int Strikes() const { return strikes_; }

private:
    engine::scene::Routine Pulse();

    bool ready_ = false;
    int strikes_ = 0;
};

}  // namespace gb::specialweapons
