/*
 * Has the arena parent clean up within the call; no lock is taken, so the run is not held
 * afterwards.
 */
#include "game/flow/UnloadLevelCommand.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/arena/PrefabArea.h"
#include "game/arena/PrefabLevelParent.h"

namespace gb::flow {

void UnloadLevelCommand::Inject(engine::di::Injector& in) { in.Lazy(levelParent_); }

void UnloadLevelCommand::Execute() {
    engine::core::Log::Info("<color=green>Unloading level</color>");
    levelParent_.Value().TryCleanUp();
}

}  // namespace gb::flow
