/*
 * Hands the command straight to the injected EntryScenesParent, so an error thrown while spawning
 * the room passes through Execute.
 */
#include "game/craftingroom/LoadCraftingSceneCommand.h"

#include "engine/di/Container.h"
#include "game/craftingroom/EntryScenesParent.h"

namespace gb::craftingroom {

void LoadCraftingSceneCommand::Inject(engine::di::Injector& in) {
    in(entryScenesParent_);
}

void LoadCraftingSceneCommand::Execute() {
    entryScenesParent_->SpawnCraftingScene();
}

}  // namespace gb::craftingroom
