#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/combat/DamageType.h"
#include "game/weapons/Weapon.h"

namespace gb::attacks {
class Attacker;
}

namespace gb::specialweapons {

// A weapon that strikes by itself: from its first frame on it resolves a strike at once and
// then every Period() seconds, for as long as it is shown. The car never attacks with it.
class PeriodicWeapon : public weapons::Weapon {
public:
    engine::scene::Ref<attacks::StandardAttackResolver> attackResolver;
    combat::DamageType damageType = combat::DamageType::Normal;

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("attackResolver", &PeriodicWeapon::attackResolver);
        v("damageType", &PeriodicWeapon::damageType);
    }

    void Awake() override;
    void Start() override;

    bool CanAttack() const override { return false; }
    void Attack() override {}

    int Strikes() const { return strikes_; }

protected:
    virtual attacks::Attacker* StrikeAttacker() const = 0;
    virtual float Period() const = 0;
    // The period's field, as a template names it in the missing-part line.
    virtual const char* PeriodPart() const = 0;
    virtual void Struck(bool hit) { (void)hit; }

private:
    engine::scene::Routine Strike();

    bool ready_ = false;
    int strikes_ = 0;
};

}  // namespace gb::specialweapons
