#pragma once
#include "game/attacks/AttackResult.h"

namespace gb::attacks {

class IAttacker;
class ILocator;

// Strikes once: applies a fresh attack to every receiver located now.
class IAttackResolver {
public:
    virtual ~IAttackResolver() = default;
    virtual AttackResult Resolve() = 0;

protected:
    // One snapshot of the attacker's values, applied to each result in order.
    static AttackResult ApplyToAll(const IAttacker& attacker, ILocator& locator);
};

}  // namespace gb::attacks
