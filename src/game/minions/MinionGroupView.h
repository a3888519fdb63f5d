#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/di/Lazy.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/damagers/IDamagerOwner.h"
#include "game/damagers/IDamagerTargets.h"
#include "game/minions/BoidsManager.h"
#include "game/minions/GroupStateType.h"
#include "game/minions/NeighbourGrid.h"
#include "game/minions/UpdateSeekTarget.h"

namespace gb::minions {

class BoidsSettings;
class Minion;

// A car's swarm. It stands around its car (the Stand setting, seeking the car) until told to
// attack, then seeks the enemy chosen at that moment (the Attack setting). Every physics step
// it hands every agent the positions of the whole swarm and its car (in a grid, so that finding
// neighbours does not grow with the square of the swarm), then steps them, so each agent sees
// this step's positions.
class MinionGroupView : public engine::scene::Behaviour {
public:
    float triggerRadius = 8;  // shown in the editor only; the attack rule has its own

    template <class V>
    static void Reflect(V& v) {
        v("triggerRadius", &MinionGroupView::triggerRadius);
    }

    void Inject(engine::di::Injector& in) override;
    // The car is the nearest car view above; a missing one is reported.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void SetIdleState();
    void SetAttackState();

    void Add(Minion& minion);
    void Remove(Minion& minion);
    const std::vector<Minion*>& Minions() const { return minions_; }
    const BoidsManager& Boids() const { return boids_; }
    GroupStateType State() const { return state_; }

    const damagers::IDamagerOwner* characterView() const { return characterView_.get(); }
    const damagers::IDamagerOwner* closestTarget() const { return closestTarget_.get(); }
    void SetClosestTarget(const damagers::IDamagerOwner* target) { closestTarget_.Reset(target); }
    // The live car other than this swarm's nearest to `position` in 3D (the first of equals),
    // or nullptr when no other car lives.
    const damagers::IDamagerOwner* NearestEnemy(const glm::vec3& position) const;
    const damagers::IDamagerTargets& Targets() const { return targets_.Value(); }

private:
    void Apply(GroupStateType state, const damagers::IDamagerOwner* seekTarget);

    mutable engine::di::Lazy<damagers::IDamagerTargets> targets_;  // resolved on first use
    std::shared_ptr<BoidsSettings> boidsSettings_;
    engine::scene::Ref<const damagers::IDamagerOwner> characterView_;
    engine::scene::Ref<const damagers::IDamagerOwner> closestTarget_;
    engine::scene::Ref<const damagers::IDamagerOwner> attackTarget_;  // what the swarm went for
    BoidsManager boids_;
    // The swarm's seek target, reaimed on each change of state rather than made anew.
    std::shared_ptr<UpdateSeekTarget> seekTarget_ = std::make_shared<UpdateSeekTarget>(nullptr);
    std::vector<Minion*> minions_;
    std::vector<glm::vec2> positions_;  // this step's swarm positions, the car's last
    NeighbourGrid neighbours_;
    GroupStateType state_ = GroupStateType::Stand;
};

}  // namespace gb::minions
