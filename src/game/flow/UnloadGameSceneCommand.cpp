/*
 * Holds the command's run with a lock that a routine releases after the game scene has unloaded.
 */
#include "game/flow/UnloadGameSceneCommand.h"

#include "engine/di/Container.h"
#include "engine/scene/World.h"
#include "game/core/CoroutineProvider.h"
#include "game/flow/Scenes.h"

namespace gb::flow {
namespace {
// Works only on its arguments, so it needs nothing from the command after the wait.
engine::scene::Routine Unload(engine::scene::World& world, std::function<void()> onUnloaded) {
    co_await world.UnloadSceneAsync(Scenes::Game);
    onUnloaded();
}
}  // namespace

void UnloadGameSceneCommand::Inject(engine::di::Injector& in) {
    in(coroutineProvider_)(world_);
}

void UnloadGameSceneCommand::Execute() {
    Lock();
    coroutineProvider_->StartRoutine(Unload(*world_, Unlocker()));
}

}  // namespace gb::flow
