/*
 * Blocks or unblocks saving by adding or erasing one list element; a behaviour other than
 * SaveDisabled counts as an unblock.
 */
#include "game/saves/SaveContext.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace gb::saves {

void SaveContext::ApplyBehaviour(SaveBehaviour behaviour, SaveBlockingContext context) {
    if (behaviour == SaveBehaviour::SaveDisabled) {
        blockers_.push_back(context);
        return;
    }
    auto it = std::find(blockers_.begin(), blockers_.end(), context);
    if (it == blockers_.end()) {
        engine::core::Log::Error(Format("trying to remove {0} blocking context when it wasn't blocking!", context));
        return;
    }
    // Erases one occurrence only: from {Initial, Initial}, one enable leaves {Initial} and saving
    // stays blocked.
    blockers_.erase(it);
}

}  // namespace gb::saves
