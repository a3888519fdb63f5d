/*
 * Hands the injected level to the arena parent and then announces it on the signal bus, all before
 * the completed task is returned.
 */
#include "game/flow/LoadLevelCommand.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/arena/PrefabArea.h"
#include "game/arena/PrefabLevelParent.h"
#include "game/levels/LevelReadyToStart.h"

namespace gb::flow {
using engine::async::Task;

void LoadLevelCommand::Inject(engine::di::Injector& in) { in(level_).Lazy(levelParent_)(signalBus_); }

Task<void> LoadLevelCommand::Execute() {
    engine::core::Log::Info(Format("<color=green>Loading level {0} with id: {1}, area: {2} </color>",
                                                 level_.LevelNumber, level_.Config.LevelId, level_.Config.AreaId));
    levelParent_.Value().SetLevel(level_);
    // Fired only after SetLevel returns, because PrepareCurrentLevelCommand unlocks its waiting
    // run on this signal.
    signalBus_->Fire(LevelReadyToStart{level_});
    return Task<void>::CompletedTask();
}

}  // namespace gb::flow
