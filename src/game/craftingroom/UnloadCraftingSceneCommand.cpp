/*
 * Passes the room's removal on to the injected EntryScenesParent, which Execute() uses unchecked,
 * so injection must come first.
 */
#include "game/craftingroom/UnloadCraftingSceneCommand.h"

#include "engine/di/Container.h"
#include "game/craftingroom/EntryScenesParent.h"

namespace gb::craftingroom {

void UnloadCraftingSceneCommand::Inject(engine::di::Injector& in) {
    in(entryScenesParent_);
}

void UnloadCraftingSceneCommand::Execute() {
    entryScenesParent_->TryCleanUp();
}

}  // namespace gb::craftingroom
