/*
 * Follows the weapon's attack events and keeps the outcome in a flag that IsValid returns. The
 * subscriptions are made in FindReferences and given back in OnDestroy.
 */
#include "game/carstates/WaitAttackEndRule.h"

#include "game/cars/CharacterView.h"
#include "game/weapons/Weapon.h"

namespace gb::carstates {

void WaitAttackEndRule::FindReferences() {
    CharacterRule::FindReferences();
    // A second subscription would overwrite the tokens, and the first could then no longer be
    // removed.
    if (weapon_) return;  // already listening
    weapon_ = character().Weapon();
    auto* weapon = weapon_.get();
    // Without a weapon nothing sets the flag, so the rule stays invalid.
    if (!weapon) return;
    engine::scene::Ref<WaitAttackEndRule> self(this);
    // A new attack makes the rule invalid again until that attack ends.
    startSubscription_ = weapon->OnAttackStart.Subscribe([self] {
        if (auto* rule = self.get()) rule->attackEnded_ = false;
    });
    endSubscription_ = weapon->OnAttackEnd.Subscribe([self] {
        if (auto* rule = self.get()) rule->attackEnded_ = true;
    });
}

void WaitAttackEndRule::OnDestroy() {
    if (auto* weapon = weapon_.get()) {
        weapon->OnAttackStart.Unsubscribe(startSubscription_);
        weapon->OnAttackEnd.Unsubscribe(endSubscription_);
    }
}

}  // namespace gb::carstates
