/*
 * Runs a pooled bullet's flight: Fly() sets the heading, FixedUpdate() steps it while flying_ is
 * set, and Stop() or Disappear() ends it through ReturnToPool(). Both clear flying_ first, so a
 * second call in the same flight does nothing and the bullet is returned once.
 */
#include "game/damagers/Bullet.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/damagers/DespawnParticlePool.h"

namespace gb::damagers {

void Bullet::Inject(engine::di::Injector& in) {
    in.Lazy(bulletPool_).Lazy(particlePool_);
}

BulletPool& Bullet::bulletPool() {
    return bulletPool_.Value();
}
DespawnParticlePool& Bullet::particlePool() {
    return particlePool_.Value();
}

void Bullet::FixedUpdate() {
    if (flying_) FlightStep(engine::app::Engine::Of(gameObject()).clock().fixedDeltaTime());
}

void Bullet::OnDisable() {
    // A bullet switched off in mid-flight must not fly on by itself when it is enabled again.
    flying_ = false;
}

void Bullet::Fly(const glm::vec3& direction) {
    // A zero direction gives no heading, so the bullet keeps its present rotation.
    if (glm::dot(direction, direction) > 0) transform().LookAt(transform().position() + direction);
    StartFlight();
}

void Bullet::StartFlight() {
    flightTime_ = 0;
    flying_ = true;
}

void Bullet::FlightStep(float step) {
    attacker->ChangeVelocity(transform().forward() * speed);
    flightTime_ += step;
    // Out of time, the bullet stops without striking once more.
    if (flightTime_ >= maxLifeTime || HasAttacked()) {
        Stop();
        return;
    }
    Move(step);
}

void Bullet::Move(float step) {
    // At speed 20 and a step of 0.02 seconds this is 0.4 units.
    transform().Translate(transform().forward() * (speed * step));
}

bool Bullet::HasAttacked() {
    const attacks::AttackResult result = attackResolver->Resolve();
    // Called for every result, including one without hits.
    ProcessAttack(result);
    return result.HasHits();
}

void Bullet::Stop() {
    if (!flying_) return;
    flying_ = false;
    // A missing effect must not keep the bullet out of its pool: it is reported and skipped.
    engine::core::Log::Guarded([&] {
        // Spawned before the return to the pool, while the transform still holds the place of
        // impact.
        particlePool().Spawn(impactFx, {transform().position(), transform().rotation()});
    });
    ReturnToPool();
}

void Bullet::Disappear() {
    if (!flying_) return;
    flying_ = false;
    ReturnToPool();
}

void Bullet::ReturnToPool() {
    bulletPool().Despawn(Key(), *this);
    // Listeners run after Despawn(), so they receive a bullet that has already been handed back.
    onStop_.Invoke(*this);
    SetTrailVisible(false);
}

void Bullet::SetTrailVisible(bool visible) {
    if (auto* trail = trailFx.get()) trail->SetActive(visible);
}

}  // namespace gb::damagers
