/*
 * Entering this state sends the swarm to attack; without a swarm nothing happens.
 */
#include "game/minions/CockroachWeaponAttackState.h"

#include "game/minions/MinionGroupView.h"

namespace gb::minions {

void CockroachWeaponAttackState::Enter() {
    if (auto* group = minionGroupView.get()) group->SetAttackState();
}

}  // namespace gb::minions
