#pragma once
#include "engine/di/Lazy.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/attacks/Attacker.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/combat/DamageType.h"
#include "game/damagers/BulletPool.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/damagers/ParticleType.h"
#include "game/weapons/AttackClipLink.h"
#include "game/weapons/DamagerWeapon.h"

namespace gb::damagers {
class DespawnParticlePool;
}
namespace gb::movement {
class CharacterMovement;
}
namespace gb::combat {
class Pushable;
}

namespace gb::specialweapons {

// The tiger's dash. At the attack clip's start marker the car's top speed is boosted up, held
// for timeInSpeed and let down again; from the end of the speed-up to the end of the slow-down
// the car can be neither hurt nor pushed and accelerates at once. Every update of the dash
// strikes ahead of the car, with a spark where it lands.
class TigerWeapon : public weapons::DamagerWeapon<damagers::BulletPool> {
public:
    float speedPercentIncrease = 0.5f;  // the boost is (1 + this) x the car's top speed
    float timeIncrease = 0.3f;          // seconds
    float timeDecrease = 0.05f;
    float timeInSpeed = 1;
    engine::tween::Ease ease = engine::tween::Ease::OutQuad;
    engine::scene::Ref<engine::render::ParticleSystem> attackFx;  // optional
    damagers::ParticleType impactParticleType = damagers::ParticleType::Hit;
    engine::scene::Ref<engine::scene::GameObject> particleRoot;  // optional: the weapon itself
    engine::scene::Ref<attacks::StandardAttackResolver> attackResolver;
    engine::scene::Ref<attacks::Attacker> attacker;
    combat::DamageType damageType = combat::DamageType::Collision;
    float accelerationBoost = 10000;

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("speedPercentIncrease", &TigerWeapon::speedPercentIncrease);
        v("timeIncrease", &TigerWeapon::timeIncrease);
        v("timeDecrease", &TigerWeapon::timeDecrease);
        v("timeInSpeed", &TigerWeapon::timeInSpeed);
        v("ease", &TigerWeapon::ease);
        v("attackFx", &TigerWeapon::attackFx);
        v("impactParticleType", &TigerWeapon::impactParticleType);
        v("particleRoot", &TigerWeapon::particleRoot);
        v("attackResolver", &TigerWeapon::attackResolver);
        v("attacker", &TigerWeapon::attacker);
        v("damageType", &TigerWeapon::damageType);
        v("accelerationBoost", &TigerWeapon::accelerationBoost);
    }

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool CanAttack() const override;
    void StopAttack() override;

    // The top-speed boost at full dash.
    float DeltaSpeed() const { return deltaSpeed_; }
    bool IsDashing() const { return tween_.IsActive() && !tween_.IsCompleted(); }

private:
    void StartAttack();
    void Strike();
    void EnterFullSpeed();
    // Back to a normal car: hurtable, pushable, no boosts.
    void Restore();

    engine::di::Lazy<damagers::DespawnParticlePool> particlePool_;
    weapons::AttackClipLink clip_;
    bool ready_ = false;
    float deltaSpeed_ = 0;
    engine::tween::Tween tween_;
    engine::scene::Ref<movement::CharacterMovement> movement_;
    engine::scene::Ref<combat::Pushable> pushable_;
    engine::scene::Ref<combat::Entity> entity_;
};

}  // namespace gb::specialweapons
