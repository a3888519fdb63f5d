#pragma once
#include "game/bots/BotMoveBehaviour.h"

namespace gb::bots {

// Heads for the player's car.
class ChasePlayerBehaviour : public BotMoveBehaviour {
protected:
    void CalculateTargetPosition() override;
};

}  // namespace gb::bots
