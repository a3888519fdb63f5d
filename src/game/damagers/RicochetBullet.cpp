/*
 * Carries a hit on to another target by spawning a fresh bullet from the same pool instead of
 * redirecting the current one. ProcessAttack checks the bounce count, Bounce looks for a target,
 * and the new bullet inherits the count, so the limit holds for the whole chain.
 */
#include "game/damagers/RicochetBullet.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "game/combat/IKillable.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/tools/VectorExtensions.h"

namespace gb::damagers {

void RicochetBullet::Reinitialize(const DamagerReinitializingInfo& info) {
    Bullet::Reinitialize(info);
    ricochets_ = 0;
}

void RicochetBullet::ProcessAttack(const attacks::AttackResult& result) {
    // With numberOfRicochets 1, the first bullet bounces at count 0; its successor starts at 1 and
    // stops here.
    if (!result.HasHits() || ricochets_ >= numberOfRicochets) return;
    // Counted before the search, so a bounce that finds no target is used up too.
    ++ricochets_;
    Bounce(result);
}

void RicochetBullet::Bounce(const attacks::AttackResult& result) {
    // The owner's own car and minions are found too; a bullet can never hurt them, so
    // bouncing toward them would only waste the bounce.
    const combat::Hit probe = attacker->Snapshot().CreateHit(transform().position(), transform().forward());
    combat::IKillable* target = nullptr;
    ricochetLocator->Locate([&](const attacks::LocationResult& found) {
        // The first match is kept and later finds are ignored.
        if (target) return;
        const auto& justHit = result.allHittables;
        if (std::find(justHit.begin(), justHit.end(), found.hittable) != justHit.end()) return;
        auto* killable = dynamic_cast<combat::IKillable*>(found.hittable);
        if (killable && !killable->IsDead() && killable->CanInteract(probe)) target = killable;
    });
    IDamagerOwner* car = owner();
    if (!target || !car) return;

    const glm::vec3 position = transform().position();
    DamagerReinitializingInfo info;
    info.Position = position;
    info.CharacterView = car;
    info.Damage = AttackerConfiguration().damage;
    info.DamageDebuf01 = AttackerConfiguration().damageDebuf01;
    info.Impact = 0;
    Bullet& spawned = bulletPool().Spawn(Key(), info);
    auto* next = dynamic_cast<RicochetBullet*>(&spawned);
    if (!next) {
        // Given back before the throw, or the object would stay out of its pool.
        bulletPool().Despawn(Key(), spawned);
        throw InvalidOperationError("The pool for " + Key().ToString() + " holds no ricochet bullets");
    }
    // Has to follow Spawn, whose Reinitialize sets the count to 0.
    next->ricochets_ = ricochets_;
    glm::vec3 toward = tools::VectorExtensions::WithZeroHeight(target->Transform().position() - position);
    // A target straight above or below leaves no ground direction, so this bullet's own heading is
    // used.
    next->Fly(glm::dot(toward, toward) > 0 ? glm::normalize(toward) : transform().forward());
}

}  // namespace gb::damagers
