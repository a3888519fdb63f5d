#include "game/attacks/IAttackResolver.h"

#include "game/attacks/IAttacker.h"
#include "game/attacks/ILocator.h"

namespace gb::attacks {

AttackResult IAttackResolver::ApplyToAll(const IAttacker& attacker, ILocator& locator) {
    AttackResult result;
    // Taken when the first receiver is found, before anything is struck: nothing can change the
    // attacker in between, and the many strikes that find nobody make no attack at all.
    std::unique_ptr<Attack> attack;
    locator.Locate([&](const LocationResult& found) {
        if (!attack) attack = attacker.GenerateAttack();
        if (attack->Apply(*found.hittable, found.point, found.direction)) result.allHittables.push_back(found.hittable);
    });
    return result;
}

}  // namespace gb::attacks
