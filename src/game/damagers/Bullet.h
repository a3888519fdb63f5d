#pragma once
#include <glm/vec3.hpp>

#include "engine/di/Lazy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/attacks/AttackResult.h"
#include "game/damagers/BulletPool.h"
#include "game/damagers/Damager.h"
#include "game/damagers/ParticleId.h"
#include "game/tools/Event.h"

namespace gb::damagers {

class DespawnParticlePool;

// A pooled bullet. Once launched it flies every physics step: it strikes whatever its
// resolver finds and stops on the first receiver that interacts (its own car never does),
// or when its lifetime is over; either way it leaves its impact effect and goes back to
// its pool.
class Bullet : public Damager {
public:
    float maxLifeTime = 2;  // seconds
    float speed = 20;       // units per second
    ParticleId impactFx{ParticleType::Hit};
    engine::scene::Ref<engine::scene::GameObject> trailFx;

    template <class V>
    static void Reflect(V& v) {
        Damager::Reflect(v);
        v("maxLifeTime", &Bullet::maxLifeTime);
        v("speed", &Bullet::speed);
        v("impactFx", &Bullet::impactFx);
        v("trailFx", &Bullet::trailFx);
    }

    void Inject(engine::di::Injector& in) override;
    void FixedUpdate() override;
    void OnDisable() override;

    // Turns to face `direction` and starts flying.
    virtual void Fly(const glm::vec3& direction);
    // Ends the flight: impact effect, back to the pool, OnStop, trail hidden. Does nothing
    // for a bullet that is not flying.
    virtual void Stop();

    bool IsFlying() const { return flying_; }
    float FlightTime() const { return flightTime_; }
    tools::Event<Bullet&>& OnStop() { return onStop_; }

protected:
    // One physics step of flight.
    virtual void FlightStep(float step);
    // Moves the bullet for one step.
    virtual void Move(float step);
    // What this kind does with each attack resolved in flight.
    virtual void ProcessAttack(const attacks::AttackResult&) {}

    // Starts the flight clock; the bullet flies from the next physics step on.
    void StartFlight();
    // Resolves an attack now; true when it reached a receiver that interacts.
    bool HasAttacked();
    // Goes back to the pool with OnStop raised but without an impact effect.
    void Disappear();
    void SetTrailVisible(bool visible);
    BulletPool& bulletPool();
    DespawnParticlePool& particlePool();

private:
    // Back to the pool, OnStop raised, trail hidden.
    void ReturnToPool();

    // Lazy: the bullet pool is still making its bullets when they are injected.
    engine::di::Lazy<BulletPool> bulletPool_;
    engine::di::Lazy<DespawnParticlePool> particlePool_;
    float flightTime_ = 0;
    bool flying_ = false;
    tools::Event<Bullet&> onStop_;
};

}  // namespace gb::damagers
