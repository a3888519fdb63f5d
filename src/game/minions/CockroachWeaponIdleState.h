#pragma once
#include "engine/scene/Ref.h"
#include "game/minions/MinionGroupView.h"
#include "game/statemachine/State.h"

namespace gb::minions {

// The swarm weapon waiting: its swarm stands around the car.
class CockroachWeaponIdleState : public statemachine::State {
public:
    engine::scene::Ref<MinionGroupView> groupView;

    template <class V>
    static void Reflect(V& v) {
        State::Reflect(v);
        v("groupView", &CockroachWeaponIdleState::groupView);
    }

    void Enter() override;
    void Exit() override {}
};

}  // namespace gb::minions
