#pragma once
#include "game/damagers/IDamagerOwner.h"
#include "game/tools/InlineList.h"

namespace gb::damagers {

// The living cars of the battle as a homing damager sees them; the battle's list of cars
// implements it, so the damagers do not depend on the spawning.
class IDamagerTargets {
public:
    using TargetList = tools::InlineList<const IDamagerOwner*, 32>;

    virtual ~IDamagerTargets() = default;

    // The cars whose entities are alive, in the battle's order (bots, then the player).
    virtual TargetList AliveTargets() const = 0;
};

}  // namespace gb::damagers
