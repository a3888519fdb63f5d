/*
 * Turns the attack clip's start marker into bullets: StartAttack asks the fire strategy for
 * directions, and FireBullet flattens each one, spawns a pooled bullet and launches it. Start must
 * run first, since it links the clip's markers and aims the strategy by this weapon's object.
 * OnDestroy releases that link.
 */
#include "game/weapons/RangedWeapon.h"

#include <glm/geometric.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/damagers/Bullet.h"
#include "game/damagers/DespawnParticlePool.h"
#include "game/weapons/FireStrategy.h"

namespace gb::weapons {

void RangedWeapon::Start() {
    clip_.Bind(CharacterAnimator(), *this, &RangedWeapon::StartAttack, &RangedWeapon::EndAttack);
    if (auto* strategy = fireStrategy.get()) strategy->Configure(gameObject());
}

void RangedWeapon::OnDestroy() {
    Weapon::OnDestroy();
    clip_.Release();
}

FireStrategy& RangedWeapon::Strategy() const {
    auto* strategy = fireStrategy.get();
    if (!strategy) throw InvalidOperationError("Weapon on '" + gameObject().name() + "' has no fire strategy");
    return *strategy;
}

void RangedWeapon::StartAttack() {
    if (!isActiveAndEnabled()) return;
    // Fetched before the count goes up, so a missing strategy throws without counting a volley.
    FireStrategy& strategy = Strategy();
    ++shots_;
    for (const glm::vec3& direction : strategy.GetDirections()) FireBullet(direction);
}

void RangedWeapon::FireBullet(glm::vec3 direction) {
    direction.y = 0;
    // Straight up or down has no heading on the ground: nothing to fire along.
    if (glm::dot(direction, direction) < 1e-10f) return;
    // Flattening shortens a tilted direction: (0, 0.6, 0.8) becomes (0, 0, 0.8), and normalising
    // restores length 1.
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
