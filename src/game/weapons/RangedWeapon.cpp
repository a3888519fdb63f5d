#include "game/weapons/RangedWeapon.h"

#include <glm/geometric.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/damagers/Bullet.h"
#include "game/damagers/DespawnParticlePool.h"
#include "game/weapons/FireStrategy.h"

namespace gb::weapons {

void RangedWeapon::Start() {
    animator_ = &CharacterAnimator();
    engine::scene::Ref<RangedWeapon> self(this);
    startSubscription_ = animator_->AttackStarted().Subscribe([self] {
        if (auto* weapon = self.get()) weapon->StartAttack();
    });
    endSubscription_ = animator_->AttackEnded().Subscribe([self] {
        if (auto* weapon = self.get()) weapon->EndAttack();
    });
    if (auto* strategy = fireStrategy.get()) strategy->Configure(gameObject());
}

void RangedWeapon::OnDestroy() {
    Weapon::OnDestroy();
    // When the whole car goes, the animator may already be gone.
    if (auto* animator = animator_.get()) {
        animator->AttackStarted().Unsubscribe(startSubscription_);
        animator->AttackEnded().Unsubscribe(endSubscription_);
    }
}

void RangedWeapon::StartAttack() {
    if (!isActiveAndEnabled()) return;
    auto* strategy = fireStrategy.get();
    if (!strategy) throw InvalidOperationError("Weapon on '" + gameObject().name() + "' has no fire strategy");
    ++shots_;
    for (const glm::vec3& direction : strategy->GetDirections()) FireBullet(direction);
}

void RangedWeapon::FireBullet(glm::vec3 direction) {
    direction.y = 0;
    // Straight up or down has no heading on the ground: nothing to fire along.
    if (glm::dot(direction, direction) < 1e-10f) return;
    SpawnBullet().Fly(glm::normalize(direction));
    if (auto* flash = muzzle.get()) flash->Play();
}

damagers::Bullet& RangedWeapon::SpawnBullet() {
    auto& view = characterView();
    damagers::DamagerReinitializingInfo info;
    auto* from = shootPoint.get();
    info.Position = (from ? from->transform() : transform()).position();
    info.CharacterView = &view;
    info.Damage = damage;
    info.DamageDebuf01 = DamageDebuf01();
    info.Impact = impact;
    return DamagerPool().Spawn(damagers::DamagerId::For(DamagerType(), view.IsPlayer()), info);
}

}  // namespace gb::weapons
