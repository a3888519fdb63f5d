/*
 * Registers Entity and Pushable, the behaviours that expose their fields through Reflect, with the
 * engine's component registry.
 */
#include "game/combat/RegisterCombatComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/combat/Entity.h"
#include "game/combat/Pushable.h"

namespace gb::combat {

void RegisterCombatComponents() {
    engine::scene::ComponentRegistry::Register<Entity>();
    engine::scene::ComponentRegistry::Register<Pushable>();
}

}  // namespace gb::combat
