#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/combat/Hit.h"
#include "game/tools/Event.h"
#include "game/weapons/IWeaponAnimator.h"
#include "game/weapons/IWeaponOwner.h"
namespace gb::combat {
class Entity;
}

namespace gb::weapons {

// What every car weapon shares: damage values copied into whatever it strikes with, a
// cooldown, the lock of the stop-movement effects, and the bond to the car's attack clip.
// `Attack` starts the clip; the clip's markers make the weapon strike and end the attack,
// bracketed by OnAttackStart and OnAttackEnd. The weapon hides itself when its car dies.
class Weapon : public engine::scene::Behaviour {
public:
    float timeBetweenAttacks = 1;  // seconds of cooldown
    int damage = 30;
    int impact = 0;

    template <class V>
    static void Reflect(V& v) {
        v("timeBetweenAttacks", &Weapon::timeBetweenAttacks);
        v("damage", &Weapon::damage);
        v("impact", &Weapon::impact);
    }

    tools::Event<> OnAttackStart;
    tools::Event<> OnAttackEnd;

    // Not locked, and the cooldown has run out: strictly more than timeBetweenAttacks
    // seconds of game time have passed since the last attack.
    virtual bool CanAttack() const;
    virtual void Attack();
    virtual void EndAttack();
    // Hides the weapon and stops whatever attack is under way.
    virtual void Disable();
    // Ends the attack under way and stops the weapon's routines.
    virtual void StopAttack();

    void Lock() { isLocked_ = true; }
    void Unlock() { isLocked_ = false; }
    bool IsLocked() const { return isLocked_; }
    float LastAttackTime() const { return lastAttackTime_; }

    // The share of damage removed from every hit this weapon makes (a bot's handicap).
    float DamageDebuf01() const { return damageDebuf01_; }
    void SetDamageDebuf01(float value) { damageDebuf01_ = value; }

    // The car this weapon belongs to (the nearest car view above it).
    IWeaponOwner& characterView() const;
    IWeaponAnimator& CharacterAnimator() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The name of the car this weapon is on (the weapon's own without a car), for messages.
    std::string CarName() const;

private:
    engine::scene::Ref<IWeaponOwner> characterView_;
    engine::scene::Ref<combat::Entity> entity_;
    tools::Event<const combat::Hit&>::Token deathSubscription_ = 0;
    float lastAttackTime_ = 0;
    bool isLocked_ = false;
    float damageDebuf01_ = 0;
};

}  // namespace gb::weapons
