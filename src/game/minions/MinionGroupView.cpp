/*
 * Steers a car's swarm as one group. Add and Remove keep the minion list and the flock's agent
 * list in step; SetIdleState and SetAttackState both go through Apply, which aims the shared seek
 * target, loads the state's settings and switches the models. FixedUpdate rebuilds the neighbour
 * grid, refreshes the closest enemy, enters the attack again if its target has died, and steps the
 * agents last.
 */
#include "game/minions/MinionGroupView.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Entity.h"
#include "game/minions/Agent.h"
#include "game/minions/BoidsSettings.h"
#include "game/minions/Minion.h"

namespace gb::minions {

namespace {

glm::vec3 PositionOf(const damagers::IDamagerOwner& car) {
    return car.Entity().transform().position();
}

bool IsAlive(const damagers::IDamagerOwner* car) {
    return car && !car->Entity().IsDead();
}

}  // namespace

void MinionGroupView::Inject(engine::di::Injector& in) {
    in.Lazy(targets_)(boidsSettings_);
}

void MinionGroupView::Awake() {
    characterView_ = gameObject().GetComponentInParent<damagers::IDamagerOwner>();
    if (!characterView_)
        engine::core::Log::Error("MinionGroupView on '" + gameObject().name() + "' is not below a car");
}

void MinionGroupView::Start() {
    SetIdleState();
}

void MinionGroupView::SetIdleState() {
    Apply(GroupStateType::Stand, characterView_.get());
}

void MinionGroupView::SetAttackState() {
    // Remembered apart from closestTarget_, which FixedUpdate keeps refreshing, so that the death
    // of the enemy actually chosen can be noticed.
    attackTarget_.Reset(closestTarget_.get());
    Apply(GroupStateType::Attack, closestTarget_.get());
}

void MinionGroupView::Apply(GroupStateType state, const damagers::IDamagerOwner* seekTarget) {
    state_ = state;
    // The target is fixed now; a later nearest enemy counts only when the state is entered again.
    seekTarget_->CharacterTarget = seekTarget;
    boids_.ApplyModifier(seekTarget_);
    // Without settings the swarm still changes its target and models, on whatever settings it had.
    if (boidsSettings_) boids_.ApplySettings(boidsSettings_->GetSettings(state));
    for (Minion* minion : minions_) {
        if (state == GroupStateType::Stand)
            minion->ShowIdleModel();
        else
            minion->ShowAttackModel();
    }
}

// Needs a minion whose Agent is set. The state is not applied here, so the newcomer's model is not
// switched until the next Apply.
void MinionGroupView::Add(Minion& minion) {
    minions_.push_back(&minion);
    boids_.AddAgent(*minion.Agent);
}

void MinionGroupView::Remove(Minion& minion) {
    minions_.erase(std::remove(minions_.begin(), minions_.end(), &minion), minions_.end());
    if (auto* agent = minion.Agent.get()) boids_.RemoveAgent(*agent);
}

const damagers::IDamagerOwner* MinionGroupView::NearestEnemy(const glm::vec3& position) const {
    const damagers::IDamagerOwner* own = characterView_.get();
    const damagers::IDamagerOwner* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const damagers::IDamagerOwner* car : targets_.Value().AliveTargets()) {
        if (car == own) continue;
        const float distance = glm::distance(PositionOf(*car), position);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = car;
        }
    }
    return nearest;
}

void MinionGroupView::FixedUpdate() {
    const auto& agents = boids_.Agents();
    positions_.clear();
    for (const Agent* agent : agents) positions_.push_back(agent->Position());
    const glm::vec3 own = transform().position();
    positions_.push_back({own.x, own.z});
    const BoidsSetting* setting = boids_.currentSettings();
    // Built only after the last push_back, because the grid keeps a span over positions_ that a
    // reallocation would leave dangling. Cells take the larger radius: with cohesion 3 and
    // separation 1 they are 3 wide, so a query of radius 3 visits about 3 by 3 cells.
    neighbours_.Build(positions_, setting ? std::max(setting->cohesionRadius, setting->separationDistance) : 1.0f);
    for (Agent* agent : agents) agent->SetTargetsPositions(neighbours_);

    if (targets_.Value().AliveTargets().size() >= 2) SetClosestTarget(NearestEnemy(own));
    // A swarm whose enemy has died would chase the wreck until a new minion came, and a full
    // swarm gets none: it turns on the enemy now nearest instead.
    if (state_ == GroupStateType::Attack && !IsAlive(attackTarget_.get())) SetAttackState();

    // Comes last, so a target changed just above already steers this step.
    for (Agent* agent : agents) agent->Step(engine::core::Clock::kFixedDeltaTime);
}

}  // namespace gb::minions
