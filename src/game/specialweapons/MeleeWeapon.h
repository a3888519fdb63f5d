#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/combat/DamageType.h"
#include "game/damagers/BulletPool.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/weapons/AttackClipLink.h"
#include "game/weapons/DamagerWeapon.h"

namespace gb::specialweapons {

// A close-range swing: from the attack clip's start marker it strikes every frame until the
// first frame it reaches something; the clip's end marker ends the attack. Its resolver's
// attacker strikes with the weapon's values on behalf of the car: an attacker left without an
// owner would count the car itself as a receiver and stop every swing on it.
class MeleeWeapon : public weapons::DamagerWeapon<damagers::BulletPool> {
public:
    engine::scene::Ref<attacks::StandardAttackResolver> attackResolver;
    combat::DamageType damageType = combat::DamageType::Normal;

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("attackResolver", &MeleeWeapon::attackResolver);
        v("damageType", &MeleeWeapon::damageType);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool CanAttack() const override;
    void EndAttack() override;
    void Disable() override;

    // Frames on which the swing struck.
    int Strikes() const { return strikes_; }

private:
    void StartAttack();
    engine::scene::Routine Swing();

    weapons::AttackClipLink clip_;
    bool ready_ = false;
    int strikes_ = 0;
};

}  // namespace gb::specialweapons
