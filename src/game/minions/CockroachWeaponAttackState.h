#pragma once
#include "engine/scene/Ref.h"
#include "game/minions/MinionGroupView.h"
#include "game/statemachine/State.h"

namespace gb::minions {

// The swarm weapon with an enemy near: its swarm goes for the enemy chosen on entry.
class CockroachWeaponAttackState : public statemachine::State {
public:
    engine::scene::Ref<MinionGroupView> minionGroupView;

    template <class V>
    static void Reflect(V& v) {
        State::Reflect(v);
        v("minionGroupView", &CockroachWeaponAttackState::minionGroupView);
    }

    void Enter() override;
    void Exit() override {}
};

}  // namespace gb::minions
