#include "game/bots/ChasePlayerBehaviour.h"

#include "engine/scene/GameObject.h"
#include "game/cars/PlayerView.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::bots {

void ChasePlayerBehaviour::CalculateTargetPosition() {
    // Without a player car the bot holds its heading.
    auto* player = characterViews().Player();
    targetPosition_ = player ? player->transform().position() : BotPosition();
}

}  // namespace gb::bots
