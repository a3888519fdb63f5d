/*
 * Enters the bot components in the scene's component registry, one Register call for each type.
 */
#include "game/bots/RegisterBotComponents.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/bots/BotEnemiesLocator.h"
#include "game/bots/BotMoveBehaviourController.h"
#include "game/bots/BotMovement.h"
#include "game/bots/ChaseNearestEnemyBehaviour.h"
#include "game/bots/ChasePlayerBehaviour.h"
#include "game/bots/ChaseRandomBehaviour.h"
#include "game/bots/RandomPointMoveBehaviour.h"
#include "game/bots/RunFromNearestBehavior.h"
#include "game/bots/RunFromTopNearestBehavior.h"
#include "game/movement/CharacterMovement.h"
#include "game/tools/TriggerSource.h"

namespace gb::bots {

// A new behaviour needs its own line here: registering a base such as RunFromNearestBehavior does
// not cover a class derived from it.
void RegisterBotComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<BotMoveBehaviourController>();
    ComponentRegistry::Register<BotMovement>();
    ComponentRegistry::Register<BotEnemiesLocator>();
    ComponentRegistry::Register<ChasePlayerBehaviour>();
    ComponentRegistry::Register<RandomPointMoveBehaviour>();
    ComponentRegistry::Register<RunFromNearestBehavior>();
    ComponentRegistry::Register<RunFromTopNearestBehavior>();
    // Both chasers share BotMoveTargetBehaviour, which has no line because its SetTarget is pure
    // virtual, so no object of that class can be created.
    ComponentRegistry::Register<ChaseNearestEnemyBehaviour>();
    ComponentRegistry::Register<ChaseRandomBehaviour>();
}

}  // namespace gb::bots
