/*
 * Collects the arena's player spawner and bot spawners on waking and writes each bot spawner's
 * list index into its botId, so ids run from 0 without gaps.
 */
#include "game/arena/LevelView.h"

#include "engine/scene/GameObject.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/PlayerSpawner.h"

namespace gb::arena {

void LevelView::Awake() {
    playerSpawner_ = gameObject().GetComponentInChildren<arena::PlayerSpawner>(true);
    botSpawners_ = gameObject().GetComponentsInChildren<BotSpawner>(true);
    for (std::size_t i = 0; i < botSpawners_.size(); ++i) botSpawners_[i]->botId = static_cast<int>(i);
}

}  // namespace gb::arena
