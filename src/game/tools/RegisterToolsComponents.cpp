/*
 * Registers the concrete tools behaviours with the component registry, one call per type. A
 * further behaviour needs both its header above and its own Register line.
 * DontDestroyOnLoadObjectSingle and InjectableView have no line because they are templates: only a
 * class made from one, with its T fixed, is a type that Register can be given.
 */
#include "game/tools/RegisterToolsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/tools/DisableOnPlayMode.h"
#include "game/tools/DontDestroyOnLoadObject.h"
#include "game/tools/PauseTracker.h"
#include "game/tools/StartSceneLoader.h"
#include "game/tools/TriggerSource.h"
#include "game/tools/Bump.h"
#include "game/tools/CollisionSource.h"
#include "game/tools/EnableSwitcher.h"
#include "game/tools/SlideOutRectangle.h"
#include "game/tools/VersionIndicator.h"
#include "game/tools/WanderAround.h"

namespace gb::tools {

void RegisterToolsComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<PauseTracker>();
    ComponentRegistry::Register<DontDestroyOnLoadObject>();
    ComponentRegistry::Register<DisableOnPlayMode>();
    ComponentRegistry::Register<StartSceneLoader>();
    ComponentRegistry::Register<Bump>();
    ComponentRegistry::Register<SlideOutRectangle>();
    ComponentRegistry::Register<VersionIndicator>();
    ComponentRegistry::Register<WanderAround>();
    ComponentRegistry::Register<EnableSwitcher>();
    ComponentRegistry::Register<TriggerSource>();
    ComponentRegistry::Register<CollisionSource>();
}

}  // namespace gb::tools
