/*
 * Drives a pair of hands through show, smash and dissolve. Attack shows them and starts the Smash
 * routine, which follows the hands controller by its state names, strikes while the smash state
 * lasts, then calls StartHiding and finally EndAttack. Both hands share one dissolve value,
 * written either by SetDissolve or by the dissolve_ tween, so the tween is killed before the value
 * is set by hand.
 */
#include "game/specialweapons/PoppyWeapon.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Entity.h"
#include "game/specialweapons/WeaponAttackers.h"

namespace gb::specialweapons {

using engine::tween::Tweens;

void PoppyWeapon::Awake() {
    Weapon::Awake();
    ready_ = HasParts(*this, {{"handsAnimator", static_cast<bool>(handsAnimator)},
                              {"leftAttackResolver", static_cast<bool>(leftAttackResolver)},
                              {"rightAttackResolver", static_cast<bool>(rightAttackResolver)},
                              {"leftAttacker", static_cast<bool>(leftAttacker)},
                              {"rightAttacker", static_cast<bool>(rightAttacker)},
                              {"leftHandMeshRenderer", static_cast<bool>(leftHandMeshRenderer)},
                              {"rightHandMeshRenderer", static_cast<bool>(rightHandMeshRenderer)}});
    // StartHiding uses both renderers without checking them, so it must wait for the parts check.
    // The hands thus begin by dissolving out of sight, before any attack.
    if (ready_) StartHiding();
}

void PoppyWeapon::Start() {
    if (!ready_) return;
    ConfigureAttacker(*this, *leftAttacker, damageType);
    ConfigureAttacker(*this, *rightAttacker, damageType);
    // The hands may sit outside the weapon's object, which hides itself on its own.
    entity_ = &characterView().Entity();
    engine::scene::Ref<PoppyWeapon> self(this);
    deathSubscription_ = entity_->OnDeath().Subscribe([self](const combat::Hit&) {
        if (auto* weapon = self.get(); weapon && weapon->handsAnimator)
            weapon->handsAnimator->gameObject().SetActive(false);
    });
}

void PoppyWeapon::OnDestroy() {
    // The tween writes to the hands' materials, and the hands may sit outside the weapon's object.
    dissolve_.Kill();
    if (auto* entity = entity_.get(); entity && deathSubscription_) entity->OnDeath().Unsubscribe(deathSubscription_);
    deathSubscription_ = 0;
    Weapon::OnDestroy();
}

bool PoppyWeapon::CanAttack() const {
    return ready_ && Weapon::CanAttack();
}

void PoppyWeapon::Attack() {
    if (!ready_) return;
    // Weapon::Attack returns nothing, so a changed attack time is the sign that the attack began.
    // Without the comparison a refused attack would still show the hands and strike.
    const float lastAttack = LastAttackTime();
    Weapon::Attack();
    if (LastAttackTime() == lastAttack) return;  // the attack clip did not start
    dissolve_.Kill();
    SetDissolve(dissolveMinValue);
    handsAnimator->SetTrigger(kSmashTrigger);
    StartRoutine(Smash());
}

engine::scene::Routine PoppyWeapon::Smash() {
    // The controller takes the trigger in this frame's animation stage.
    co_await engine::scene::NextFrame{};
    // If the controller is not in the smash state by now, the loop is skipped with no strike, and
    // the routine still goes on to hide the hands and end the attack.
    while (InState(kSmashState)) {
        leftAttackResolver->Resolve();
        rightAttackResolver->Resolve();
        ++strikes_;
        co_await engine::scene::NextFrame{};
    }
    co_await engine::scene::Seconds{delayBeforeDissolve};
    StartHiding();
    // A loop, not a While over a lambda: GCC refuses a routine frame holding a lambda in unity builds.
    while (InState(kRecoilState)) co_await engine::scene::NextFrame{};
    EndAttack();
}

bool PoppyWeapon::InState(const char* state) const {
    return handsAnimator->CurrentStateName() == state;
}

void PoppyWeapon::StartHiding() {
    // Two dissolves running together would both write the same material value.
    dissolve_.Kill();
    SetDissolve(dissolveMinValue);
    auto& left = *leftHandMeshRenderer;
    auto& right = *rightHandMeshRenderer;
    engine::scene::Ref<PoppyWeapon> self(this);
    dissolve_ = Tweens::Sequence(engine::tween::TweenManager::Of(gameObject()))
                    .Append(Tweens::MaterialFloat(left, left.material, kDissolve, dissolveMaxValue, dissolveDuration)
                                .SetEase(dissolveEase))
                    .Join(Tweens::MaterialFloat(right, right.material, kDissolve, dissolveMaxValue, dissolveDuration)
                              .SetEase(dissolveEase))
                    .OnComplete([self] {
                        // With the default values the dissolve goes from 0 to 1 in 0.4 seconds and
                        // then jumps back to 0.8, where it rests until the next SetDissolve or
                        // tween.
                        if (auto* weapon = self.get()) weapon->SetDissolve(weapon->dissolveHideValue);
                    });
}

void PoppyWeapon::SetDissolve(float value) {
    leftHandMeshRenderer->material.SetFloat(kDissolve, value);
    rightHandMeshRenderer->material.SetFloat(kDissolve, value);
}

}  // namespace gb::specialweapons
