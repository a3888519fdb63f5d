/*
 * Turns the attack clip's markers into a swing: Start binds them to StartAttack and EndAttack, the
 * first starts a routine that resolves one strike a frame until a hit, and the second stops it.
 */
#include "game/specialweapons/MeleeWeapon.h"

#include "game/specialweapons/WeaponAttackers.h"

namespace gb::specialweapons {

void MeleeWeapon::Awake() {
    Weapon::Awake();
    ready_ = HasParts(*this, {{"attackResolver with an attacker", attackResolver && attackResolver->attacker}});
}

void MeleeWeapon::Start() {
    if (!ready_) return;
    ConfigureAttacker(*this, *attackResolver->attacker, damageType);
    clip_.Bind(CharacterAnimator(), *this, &MeleeWeapon::StartAttack, &MeleeWeapon::EndAttack);
}

void MeleeWeapon::OnDestroy() {
    clip_.Release();
    Weapon::OnDestroy();
}

bool MeleeWeapon::CanAttack() const {
    return ready_ && Weapon::CanAttack();
}

void MeleeWeapon::StartAttack() {
    if (isActiveAndEnabled()) StartRoutine(Swing());
}

engine::scene::Routine MeleeWeapon::Swing() {
    while (true) {
        // Counted before the result is known, so two misses and then a hit make three strikes.
        ++strikes_;
        if (attackResolver->Resolve().HasHits()) co_return;
        co_await engine::scene::NextFrame{};
    }
}

void MeleeWeapon::EndAttack() {
    Weapon::EndAttack();
    // A swing that has reached nothing would otherwise loop on past the end marker.
    StopAllRoutines();
}

void MeleeWeapon::Disable() {
    Weapon::Disable();
    clip_.Release();
}

}  // namespace gb::specialweapons
