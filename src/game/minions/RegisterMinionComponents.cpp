/*
 * Enters the swarm's component types in the engine's component registry, one call per class: the
 * minion and its health, the steering behaviours, the group, and the weapon with its rule and
 * states.
 */
#include "game/minions/RegisterMinionComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/minions/Agent.h"
#include "game/minions/AvoidObstaclesBehaviour.h"
#include "game/minions/CanAttackRule.h"
#include "game/minions/CockroachWeapon.h"
#include "game/minions/CockroachWeaponAttackState.h"
#include "game/minions/CockroachWeaponIdleState.h"
#include "game/minions/CohesionBehaviour.h"
#include "game/minions/Minion.h"
#include "game/minions/MinionEntity.h"
#include "game/minions/MinionGroupView.h"
#include "game/minions/SeekBehaviour.h"
#include "game/minions/SeparationBehaviour.h"
#include "game/minions/WanderBehaviour.h"

namespace gb::minions {

void RegisterMinionComponents() {
    using engine::scene::ComponentRegistry;
    // A new component class for the swarm needs its own line here before templates can name it.
    // FlockingBehaviour has none, being just the common base of cohesion and separation, and the
    // StateMachine that CockroachWeapon refers to is not registered here.
    ComponentRegistry::Register<Minion>();
    ComponentRegistry::Register<MinionEntity>();
    ComponentRegistry::Register<Agent>();
    ComponentRegistry::Register<SeekBehaviour>();
    ComponentRegistry::Register<CohesionBehaviour>();
    ComponentRegistry::Register<SeparationBehaviour>();
    ComponentRegistry::Register<AvoidObstaclesBehaviour>();
    ComponentRegistry::Register<WanderBehaviour>();
    ComponentRegistry::Register<MinionGroupView>();
    ComponentRegistry::Register<CockroachWeapon>();
    ComponentRegistry::Register<CanAttackRule>();
    ComponentRegistry::Register<CockroachWeaponIdleState>();
    ComponentRegistry::Register<CockroachWeaponAttackState>();
}

}  // namespace gb::minions
