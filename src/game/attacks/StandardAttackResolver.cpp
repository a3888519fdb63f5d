/*
 * Strikes through the shared ApplyToAll; both references must be set by then.
 */
#include "game/attacks/StandardAttackResolver.h"

namespace gb::attacks {

AttackResult StandardAttackResolver::Resolve() {
    return ApplyToAll(*attacker, *locator);
}

}  // namespace gb::attacks
