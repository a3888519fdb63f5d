/*
 * Strikes through the shared ApplyToAll; both references must be set by then.
 */
#include "game/attacks/SingleAttackResolver.h"

namespace gb::attacks {

AttackResult SingleAttackResolver::Resolve() {
    return ApplyToAll(*attacker, *locator);
}

}  // namespace gb::attacks
