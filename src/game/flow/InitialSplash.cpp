#include "game/flow/InitialSplash.h"

#include "engine/scene/World.h"
#include "game/flow/Scenes.h"

namespace gb::flow {
using engine::scene::World;

void InitialSplash::Start() { StartRoutine(LoadLoader()); }

engine::scene::Routine InitialSplash::LoadLoader() {
    co_await engine::scene::NextFrame{};
    co_await World::Current().LoadSceneAsync(Scenes::Loader);
    World::Current().UnloadSceneAsync(Scenes::Splash);
}

}  // namespace gb::flow
