/*
 * Sizes the battle's character records from the arena, so the level must exist before this runs;
 * without one it throws and prepares nothing.
 */
#include "game/spawning/PrepareCharactersCommand.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"
#include "game/combat/ICharacterManager.h"

namespace gb::spawning {

void PrepareCharactersCommand::Inject(engine::di::Injector& in) {
    in(levelViewProvider_)(characterManager_);
}

void PrepareCharactersCommand::Execute() {
    arena::LevelView* level = levelViewProvider_->Level();
    if (!level) throw InvalidOperationError("There is no arena to prepare the battle's characters for");
    // Three bot spawners give 4, the extra one being the player.
    characterManager_->PrepareCharacters(static_cast<int>(level->BotSpawners().size()) + 1);
}

}  // namespace gb::spawning
