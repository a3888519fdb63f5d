#pragma once
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/damagers/Damager.h"
#include "game/minions/Agent.h"
#include "game/minions/MinionEntity.h"
#include "game/tools/Event.h"

namespace gb::minions {

// A pooled swarm creature with health of its own. Once released it bites every frame and
// explodes (dies) on the first receiver its bite reaches; enemy attacks can kill it too.
// Either way OnDeath tells its weapon, which takes it back.
class Minion : public damagers::Damager {
public:
    engine::scene::Ref<MinionEntity> Entity;
    engine::scene::Ref<minions::Agent> Agent;
    engine::scene::Ref<engine::scene::GameObject> IdleModel;
    engine::scene::Ref<engine::scene::GameObject> AttackModel;
    engine::scene::Ref<engine::physics::Rigidbody> rb;

    template <class V>
    static void Reflect(V& v) {
        Damager::Reflect(v);
        v("Entity", &Minion::Entity);
        v("Agent", &Minion::Agent);
        v("IdleModel", &Minion::IdleModel);
        v("AttackModel", &Minion::AttackModel);
        v("rb", &Minion::rb);
    }

    damagers::DamagerType Type() const override { return damagers::DamagerType::CockroachMinion; }

    void Awake() override;
    void OnDestroy() override;
    // Also: full health again, owned by the releasing car's entity (so neither hurts the
    // other), moving, and biting from the next frame on.
    void Reinitialize(const damagers::DamagerReinitializingInfo& info) override;

    // Stands still and stops biting.
    void Stop();
    // Shows the model of the swarm's state.
    void ShowIdleModel();
    void ShowAttackModel();

    tools::Event<Minion&>& OnDeath() { return onDeath_; }

private:
    engine::scene::Routine Arm();
    void Explode();

    engine::scene::RoutineHandle arming_;
    tools::Event<const combat::Hit&>::Token deathSubscription_ = 0;
    tools::Event<Minion&> onDeath_;
};

}  // namespace gb::minions
