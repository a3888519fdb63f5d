/*
 * Entering this state sets the swarm standing; without one, nothing happens.
 */
#include "game/minions/CockroachWeaponIdleState.h"

#include "game/minions/MinionGroupView.h"

namespace gb::minions {

void CockroachWeaponIdleState::Enter() {
    if (auto* group = groupView.get()) group->SetIdleState();
}

}  // namespace gb::minions
