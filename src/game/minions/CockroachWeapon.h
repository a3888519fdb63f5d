#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "game/combat/Entity.h"
#include "game/damagers/DamagerId.h"
#include "game/damagers/ParticleType.h"
#include "game/minions/MinionGroupView.h"
#include "game/minions/MinionPool.h"
#include "game/statemachine/StateMachine.h"
#include "game/weapons/AttackClipLink.h"
#include "game/weapons/DamagerWeapon.h"

namespace gb::arena {
class CreaturesToHoldInBounds;
}
namespace gb::damagers {
class DespawnParticlePool;
}

namespace gb::minions {

class Minion;

// The cockroach's swarm weapon: it strikes with nothing itself; each attack adds one pooled
// minion to its car's swarm, up to maxAmount alive at once. Its own state machine switches the
// swarm between standing and attacking. A minion that dies leaves its particle and goes back
// to its pool; when the car dies (or the weapon goes) every minion vanishes into its pool at
// once, without particles.
class CockroachWeapon : public weapons::DamagerWeapon<MinionPool> {
public:
    int maxAmount = 5;
    engine::scene::Ref<MinionGroupView> minionGroupView;
    damagers::ParticleType particleType = damagers::ParticleType::CockroachDeath;
    engine::scene::Ref<statemachine::StateMachine> stateMachine;

    template <class V>
    static void Reflect(V& v) {
        Weapon::Reflect(v);
        v("maxAmount", &CockroachWeapon::maxAmount);
        v("minionGroupView", &CockroachWeapon::minionGroupView);
        v("particleType", &CockroachWeapon::particleType);
        v("stateMachine", &CockroachWeapon::stateMachine);
    }

    void Inject(engine::di::Injector& in) override;
    // A template without its swarm or its state machine is reported when the car is made.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The cooldown has passed, the weapon is not locked, fewer than maxAmount minions live and
    // the swarm and its state machine are there.
    bool CanAttack() const override;
    int AliveMinions() const;
    const damagers::DamagerId& damagerId() const { return damagerId_; }

protected:
    // At the attack clip's start marker: one more minion, and the swarm's state again for all.
    void StartAttack();

private:
    void SpawnMinion();
    void OnMinionDeath(Minion& minion);
    // Unhooks a minion from this weapon, the swarm and the arena's bounds and returns it to its pool.
    void Release(Minion& minion, tools::Event<Minion&>::Token deathSubscription);
    void DisableAllMinions();

    damagers::DespawnParticlePool* particlePool_ = nullptr;
    arena::CreaturesToHoldInBounds* creaturesToHoldInBounds_ = nullptr;
    weapons::AttackClipLink clip_;
    damagers::DamagerId damagerId_{damagers::DamagerType::CockroachMinion, damagers::DamagerOwner::Bot};
    engine::scene::Ref<combat::Entity> carEntity_;
    tools::Event<const combat::Hit&>::Token carDeathSubscription_ = 0;
    struct Released {
        engine::scene::Ref<Minion> minion;
        tools::Event<Minion&>::Token deathSubscription = 0;
    };
    std::vector<Released> minions_;
};

}  // namespace gb::minions
