#include "game/flow/SwitchSceneCommand.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/scene/World.h"
#include "game/core/CoroutineProvider.h"
#include "game/flow/Scenes.h"

namespace gb::flow {
using engine::scene::World;

void SwitchSceneCommand::Inject(engine::di::Injector& in) {
    in(coroutineProvider_)(world_);
}

void SwitchSceneCommand::Execute() {
    coroutineProvider_->StartRoutine(Load(*world_, Scene(), Unlocker(), Failer()));
    if (BlockExecution()) Lock();
}

engine::scene::Routine SwitchSceneCommand::Load(World& world, std::string scene, std::function<void()> onActive,
                                                std::function<void(std::exception_ptr)> onFailed) {
    // The names are taken first: unloading shifts the scene indices, so walking them by
    // index while unloading would skip scenes or run past the end.
    std::vector<std::string> toUnload;
    for (int i = 0; i < world.sceneCount(); ++i) {
        const std::string& name = world.GetSceneAt(i).name();
        if (name != Scenes::Loader && name != Scenes::Splash) toUnload.push_back(name);
    }
    for (const auto& name : toUnload) co_await world.UnloadSceneAsync(name);

    auto load = world.LoadSceneAsync(scene);
    while (!load->isDone) co_await engine::scene::Seconds{0.1f};
    // A scene whose data failed to build is left half made: the switch has not happened.
    if (load->failed) {
        onFailed(std::make_exception_ptr(InvalidOperationError("Scene " + scene + " could not be loaded")));
        co_return;
    }
    if (auto* loaded = world.GetSceneByName(scene)) world.SetActiveScene(*loaded);
    onActive();
}

}  // namespace gb::flow
