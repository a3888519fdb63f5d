/*
 * Adds the arena's behaviours to the component registry, one call per type. A further behaviour
 * that scenes or templates should be able to name needs its own call here, with the include that
 * defines it.
 */
#include "game/arena/RegisterArenaComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/LevelView.h"
#include "game/arena/LevelViewCustomizer.h"
#include "game/arena/PlayerSpawner.h"
#include "game/arena/PrefabArea.h"
#include "game/arena/PrefabLevelParent.h"

namespace gb::arena {

void RegisterArenaComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<PrefabArea>();
    ComponentRegistry::Register<PrefabLevelParent>();
    ComponentRegistry::Register<LevelView>();
    ComponentRegistry::Register<LevelViewCustomizer>();
    ComponentRegistry::Register<PlayerSpawner>();
    ComponentRegistry::Register<BotSpawner>();
}

}  // namespace gb::arena
