/*
 * Hands over from the splash scene to the loader scene in a routine.
 */
#include "game/flow/InitialSplash.h"

#include "engine/scene/World.h"
#include "game/flow/Scenes.h"

namespace gb::flow {
using engine::scene::World;

void InitialSplash::Start() {
    StartRoutine(LoadLoader(gameObject().world()));
}

engine::scene::Routine InitialSplash::LoadLoader(World& world) {
    co_await engine::scene::NextFrame{};
    co_await world.LoadSceneAsync(Scenes::Loader);
    // Comes after the awaited load, so the splash scene stays until the loader scene has been
    // loaded.
    world.UnloadSceneAsync(Scenes::Splash);
}

}  // namespace gb::flow
