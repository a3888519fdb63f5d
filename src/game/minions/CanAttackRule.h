#pragma once
#include "engine/di/Lazy.h"
#include "engine/scene/Ref.h"
#include "game/damagers/IDamagerTargets.h"
#include "game/minions/MinionGroupView.h"
#include "game/statemachine/Rule.h"

namespace gb::minions {

// Valid while an enemy of the swarm's car is within triggerRadius. Asking it also makes the
// nearest enemy the swarm's chosen one. Never valid with fewer than two cars alive.
class CanAttackRule : public statemachine::Rule {
public:
    float triggerRadius = 8;
    engine::scene::Ref<MinionGroupView> groupView;

    template <class V>
    static void Reflect(V& v) {
        v("triggerRadius", &CanAttackRule::triggerRadius);
        v("groupView", &CanAttackRule::groupView);
    }

    bool IsValid() const override;
    void FindReferences() override;
};

}  // namespace gb::minions
