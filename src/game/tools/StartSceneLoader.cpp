/*
 * Runs the referenced context on Awake; an unset reference is logged with the object's name
 * instead.
 */
#include "game/tools/StartSceneLoader.h"

#include "engine/core/Log.h"

namespace gb::tools {

void StartSceneLoader::Awake() {
    if (auto* context = sceneContext.get())
        context->Run();
    else
        engine::core::Log::Error("StartSceneLoader on " + gameObject().name() + " has no scene context");
}

}  // namespace gb::tools
