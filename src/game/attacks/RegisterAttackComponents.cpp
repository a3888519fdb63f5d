/*
 * Enters the concrete attackers, locators and resolvers in the component registry, one call for
 * each type.
 */
#include "game/attacks/RegisterAttackComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/attacks/CapsuleLocator.h"
#include "game/attacks/RayColliderLocator.h"
#include "game/attacks/SimpleAttacker.h"
#include "game/attacks/SingleAttackResolver.h"
#include "game/attacks/SingleSphereLocator.h"
#include "game/attacks/SphereLocator.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/attacks/TriggerColliderLocator.h"

namespace gb::attacks {

// Attacker, Locator, ColliderLocator and SingleColliderLocator are absent because they still have
// pure virtual methods and cannot be instantiated. A new concrete behaviour has to be registered
// as well before templates can name it.
void RegisterAttackComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<SimpleAttacker>();
    ComponentRegistry::Register<SphereLocator>();
    ComponentRegistry::Register<CapsuleLocator>();
    ComponentRegistry::Register<RayColliderLocator>();
    ComponentRegistry::Register<TriggerColliderLocator>();
    ComponentRegistry::Register<SingleSphereLocator>();
    ComponentRegistry::Register<StandardAttackResolver>();
    ComponentRegistry::Register<SingleAttackResolver>();
}

}  // namespace gb::attacks
