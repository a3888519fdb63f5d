/*
 * Runs a dash as one tween sequence: the top-speed boost ramps up, holds and ramps down, while
 * each update resolves a strike. Awake caches the car's parts and sets ready_, which Start and
 * CanAttack test, so the dash steps use those parts without checking them. The bound clip calls
 * StartAttack; completion, or StopAttack when the dash is cut short, puts the car back through
 * Restore.
 */
#include "game/specialweapons/TigerWeapon.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/cars/CharacterView.h"
#include "game/combat/Entity.h"
#include "game/combat/Pushable.h"
#include "game/damagers/DespawnParticlePool.h"
#include "game/movement/CharacterMovement.h"
#include "game/specialweapons/WeaponAttackers.h"

namespace gb::specialweapons {

using engine::tween::Tweens;

void TigerWeapon::Inject(engine::di::Injector& in) {
    DamagerWeapon::Inject(in);
    in.Lazy(particlePool_);
}

void TigerWeapon::Awake() {
    Weapon::Awake();
    auto* car = gameObject().GetComponentInParent<cars::CharacterView>();
    ready_ = HasParts(*this, {{"car", car != nullptr},
                              {"attackResolver", static_cast<bool>(attackResolver)},
                              {"attacker", static_cast<bool>(attacker)}});
    if (!ready_) return;
    movement_ = &car->CharacterMovement();
    pushable_ = &car->Pushable();
    entity_ = &car->Entity();
}

void TigerWeapon::Start() {
    if (!ready_) return;
    clip_.Bind(CharacterAnimator(), *this, &TigerWeapon::StartAttack, nullptr);
    // With speedPercentIncrease 0.5 and a maxSpeed of 20 this gives 1.5 x 20 = 30. It is worked
    // out once, so a later change of maxSpeed does not alter the boost.
    deltaSpeed_ = (1 + speedPercentIncrease) * movement_->maxSpeed;
    ConfigureAttacker(*this, *attacker, damageType);
}

void TigerWeapon::OnDestroy() {
    clip_.Release();
    Weapon::OnDestroy();
}

bool TigerWeapon::CanAttack() const {
    return ready_ && Weapon::CanAttack();
}

void TigerWeapon::StartAttack() {
    if (!isActiveAndEnabled()) return;
    // Two live sequences would both write maxSpeedBoost, so an earlier one is killed first.
    tween_.Kill();
    // The callbacks look the weapon up through this Ref on each call, so a weapon destroyed
    // mid-dash is skipped instead of dereferenced.
    engine::scene::Ref<TigerWeapon> self(this);
    auto boost = [self](float value) {
        if (auto* weapon = self.get(); weapon && weapon->movement_) weapon->movement_->maxSpeedBoost = value;
    };
    // With the default times the boost climbs for 0.3 s, holds for 1 s and falls for 0.05 s, 1.35
    // s in all; EnterFullSpeed runs at 0.3 s.
    tween_ = Tweens::Sequence(engine::tween::TweenManager::Of(gameObject()))
                 .Append(Tweens::Float(engine::tween::TweenManager::Of(gameObject()), 0, deltaSpeed_, timeIncrease, boost).SetEase(ease))
                 .AppendCallback([self] {
                     if (auto* weapon = self.get()) weapon->EnterFullSpeed();
                 })
                 .AppendInterval(timeInSpeed)
                 .Append(Tweens::Float(engine::tween::TweenManager::Of(gameObject()), deltaSpeed_, 0, timeDecrease, boost).SetEase(ease))
                 .OnUpdate([self] {
                     if (auto* weapon = self.get()) weapon->Strike();
                 })
                 .OnComplete([self] {
                     if (auto* weapon = self.get()) {
                         // The car is back to normal before the attack is declared over.
                         weapon->Restore();
                         weapon->EndAttack();
                     }
                 });
}

void TigerWeapon::EnterFullSpeed() {
    if (auto* fx = attackFx.get()) fx->Play();
    entity_->MakeInvulnerable();
    pushable_->MakeInvulnerable();
    movement_->accelerationBoost = accelerationBoost;
}

void TigerWeapon::Strike() {
    // A strike that hits nothing spawns no particle.
    if (!attackResolver->Resolve().HasHits()) return;
    auto* root = particleRoot.get();
    damagers::DespawnParticleReinitializingInfo info;
    info.Position = (root ? root->transform() : transform()).position();
    particlePool_->Spawn({impactParticleType}, info);
}

// Safe while the car is being destroyed: any of its parts may already be gone.
void TigerWeapon::Restore() {
    if (auto* fx = attackFx.get()) fx->Stop();
    if (auto* pushable = pushable_.get()) pushable->MakeVulnerable();
    if (auto* movement = movement_.get()) {
        movement->maxSpeedBoost = 0;
        movement->accelerationBoost = 0;
    }
    if (auto* entity = entity_.get()) entity->MakeVulnerable();
}

void TigerWeapon::StopAttack() {
    // A dash cut short (the car died or was hidden) must not leave the car boosted or immune.
    if (tween_.IsActive() && !tween_.IsCompleted()) {
        // Killed before Restore, so the sequence cannot write the boost again once it has been
        // zeroed.
        tween_.Kill();
        Restore();
    }
    Weapon::StopAttack();
}

}  // namespace gb::specialweapons
