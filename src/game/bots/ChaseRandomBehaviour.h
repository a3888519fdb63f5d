#pragma once
#include "game/bots/BotMoveTargetBehaviour.h"

namespace gb::bots {

// Chases one of the other alive cars, chosen at random at every retarget.
class ChaseRandomBehaviour : public BotMoveTargetBehaviour {
protected:
    void SetTarget() override;
};

}  // namespace gb::bots
