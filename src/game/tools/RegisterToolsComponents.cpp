#include "game/tools/RegisterToolsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/tools/DisableOnPlayMode.h"
#include "game/tools/DontDestroyOnLoadObject.h"
#include "game/tools/PauseTracker.h"
#include "game/tools/StartSceneLoader.h"

namespace gb::tools {

void RegisterToolsComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<PauseTracker>();
    ComponentRegistry::Register<DontDestroyOnLoadObject>();
    ComponentRegistry::Register<DisableOnPlayMode>();
    ComponentRegistry::Register<StartSceneLoader>();
}

}  // namespace gb::tools
