/*
 * Binds the attack clip with no strike handler, so its end marker ends the attack.
 */
#include "game/weapons/EmptyWeapon.h"

namespace gb::weapons {

void EmptyWeapon::Start() {
    clip_.Bind(CharacterAnimator(), *this, nullptr, &EmptyWeapon::EndAttack);
}

void EmptyWeapon::OnDestroy() {
    Weapon::OnDestroy();
    clip_.Release();
}

}  // namespace gb::weapons
