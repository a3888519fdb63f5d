#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/attacks/Attacker.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/combat/DamageType.h"
#include "game/weapons/Weapon.h"

namespace gb::specialweapons {

// The cowboy's spinning saw: from its first frame on it strikes whatever touches it every
// timeBetweenAttacks seconds, sparking (impactFx) while it cuts into something. The car never
// attacks with it; the blade's spin is a SawRotator's.
class CowboyWeapon : public weapons::Weapon {
public:
    engine::scene::Ref<engine::render::ParticleSystem> impactFx;  // optional
    engine::scene::Ref<attacks::StandardAttackResolver> attackResolver;
    engine::scene::Ref<attacks::Attacker> attacker;
    combat::DamageType damageType = combat::DamageType::Normal;

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("impactFx", &CowboyWeapon::impactFx);
        v("attackResolver", &CowboyWeapon::attackResolver);
        v("attacker", &CowboyWeapon::attacker);
        v("damageType", &CowboyWeapon::damageType);
    }

    void Awake() override;
    void Start() override;

    bool CanAttack() const override { return false; }
    void Attack() override {}

    int Strikes() const { return strikes_; }

private:
    engine::scene::Routine Cut();

    bool ready_ = false;
    int strikes_ = 0;
};

}  // namespace gb::specialweapons
