/*
 * Ties a weapon to the car above it and paces its attacks. Awake must find the car first, since
 * the animator and the death subscription are reached through it. Attack starts the car's clip,
 * and EndAttack or StopAttack reports the end to listeners.
 */
#include "game/weapons/Weapon.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Entity.h"

namespace gb::weapons {

namespace {
float Now(const engine::scene::GameObject& object) {
    return object.world().clock().time();
}
}  // namespace

IWeaponOwner& Weapon::characterView() const {
    return *characterView_;
}

IWeaponAnimator& Weapon::CharacterAnimator() const {
    return characterView().WeaponAnimator();
}

std::string Weapon::CarName() const {
    auto* car = characterView_.get();
    return car ? car->Entity().gameObject().name() : gameObject().name();
}

void Weapon::Awake() {
    characterView_ = gameObject().GetComponentInParent<IWeaponOwner>();
    if (!characterView_) {
        engine::core::Log::Error("Weapon on '" + gameObject().name() + "' is not below a car");
        return;
    }
    entity_ = &characterView_->Entity();
    engine::scene::Ref<Weapon> self(this);
    // The handler holds a Ref instead of this, so a death after the weapon is gone finds null and
    // does nothing.
    deathSubscription_ = entity_->OnDeath().Subscribe([self](const combat::Hit&) {
        if (auto* weapon = self.get()) weapon->gameObject().SetActive(false);
    });
}

void Weapon::OnDisable() {
    StopAttack();
}

void Weapon::OnDestroy() {
    if (auto* entity = entity_.get(); entity && deathSubscription_) entity->OnDeath().Unsubscribe(deathSubscription_);
    deathSubscription_ = 0;
}

bool Weapon::CanAttack() const {
    // With a cooldown of 1 and the last attack at 4.0, time 5.0 is refused and 5.1 passes.
    return !isLocked_ && lastAttackTime_ + timeBetweenAttacks < Now(gameObject());
}

void Weapon::Attack() {
    const float now = Now(gameObject());
    // While the attack clip still plays (its end marker may come before its last frame), a new
    // attack would never see an end: it is refused, and the car goes back to driving.
    if (!CharacterAnimator().Attack()) return;
    // Set after the clip has started, so a refused attack costs no cooldown.
    lastAttackTime_ = now;
    OnAttackStart.Invoke();
}

void Weapon::EndAttack() {
    OnAttackEnd.Invoke();
}

void Weapon::StopAttack() {
    // OnAttackEnd fires here even when no attack was under way.
    EndAttack();
    StopAllRoutines();
}

void Weapon::Disable() {
    gameObject().SetActive(false);
    StopAttack();
}

}  // namespace gb::weapons
