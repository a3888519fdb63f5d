#include "game/flow/WaitAfterLevelEndingCommand.h"

#include "engine/di/Container.h"
#include "game/core/CoroutineProvider.h"
#include "game/levels/LevelBasedConfigs.h"

namespace gb::flow {

void WaitAfterLevelEndingCommand::Inject(engine::di::Injector& in) { in(coroutineProvider_)(configs_); }

void WaitAfterLevelEndingCommand::Execute() {
    Lock();
    // Settings missing from the configuration mean no delay rather than a stuck level end.
    float seconds = configs_->LevelSettings ? Seconds(*configs_->LevelSettings) : 0.f;
    coroutineProvider_->StartRoutine(Wait(seconds, Unlocker()));
}

engine::scene::Routine WaitAfterLevelEndingCommand::Wait(float seconds, std::function<void()> unlock) {
    co_await engine::scene::Seconds{seconds};
    unlock();
}

}  // namespace gb::flow
