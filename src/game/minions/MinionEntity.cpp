/*
 * Turns an explosion into a death through the entity's Die.
 */
#include "game/minions/MinionEntity.h"

namespace gb::minions {

void MinionEntity::Explode() {
    if (!IsDead()) Die(combat::Hit::EmptyHit);
}

}  // namespace gb::minions
