#pragma once
#include <memory>
#include <vector>

#include "game/combat/Character.h"

namespace gb::spawning {

// The ranking of the battle's participants.
class ICharacterPlacement {
public:
    virtual ~ICharacterPlacement() = default;

    // Best first: the survivors in random order, then the dead, the last to die first. The
    // first request of a battle fixes the order for the rest of it.
    virtual std::vector<std::shared_ptr<const combat::Character>> GetCharacterPlacement() = 0;
    // The player's place in that ranking, from 1; 0 when the player is not in it.
    virtual int GetPlayerPlacements() = 0;
};

}  // namespace gb::spawning
