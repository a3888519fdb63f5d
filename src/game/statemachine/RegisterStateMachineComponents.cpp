/*
 * Registers the module's concrete components with the scene's ComponentRegistry, one type per
 * call.
 */
#include "game/statemachine/RegisterStateMachineComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/statemachine/AndRule.h"
#include "game/statemachine/NoRule.h"
#include "game/statemachine/OrRule.h"
#include "game/statemachine/StateMachine.h"
#include "game/statemachine/Transition.h"
#include "game/statemachine/TrueRule.h"

namespace gb::statemachine {

void RegisterStateMachineComponents() {
    using engine::scene::ComponentRegistry;
    // State, Rule and CompositeRule are absent because they still have pure virtual methods, so no
    // object can be made of them.
    ComponentRegistry::Register<StateMachine>();
    ComponentRegistry::Register<Transition>();
    ComponentRegistry::Register<TrueRule>();
    ComponentRegistry::Register<NoRule>();
    ComponentRegistry::Register<AndRule>();
    ComponentRegistry::Register<OrRule>();
}

}  // namespace gb::statemachine
