/*
 * Makes the game scene active at start, or changes nothing when no such scene is found.
 */
#include "game/flow/GameSceneChecker.h"

#include "engine/scene/World.h"
#include "game/flow/Scenes.h"

namespace gb::flow {

void GameSceneChecker::Start() {
    auto& world = gameObject().world();
    if (auto* game = world.GetSceneByName(Scenes::Game)) world.SetActiveScene(*game);
}

}  // namespace gb::flow
