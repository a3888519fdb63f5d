#pragma once
#include "game/bots/BotMoveTargetBehaviour.h"

namespace gb::bots {

// Chases the nearest other alive car on the ground; ties go to the earlier car.
class ChaseNearestEnemyBehaviour : public BotMoveTargetBehaviour {
protected:
    void SetTarget() override;
};

}  // namespace gb::bots
