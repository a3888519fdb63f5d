#include "game/attacks/IAttackResolver.h"

#include <optional>

#include "game/attacks/Attacker.h"
#include "game/attacks/ILocator.h"
#include "game/attacks/SimpleAttack.h"

namespace gb::attacks {

AttackResult IAttackResolver::ApplyToAll(const Attacker& attacker, ILocator& locator) {
    hits_.clear();
    // Taken when the first receiver is found, before anything is struck: nothing can change the
    // attacker in between, and the many strikes that find nobody make no attack at all.
    std::optional<SimpleAttack> attack;
    locator.Locate([&](const LocationResult& found) {
        if (!attack) attack.emplace(attacker.Snapshot());
        if (attack->Apply(*found.hittable, found.point, found.direction)) hits_.push_back(found.hittable);
    });
    return {hits_};
}

}  // namespace gb::attacks
