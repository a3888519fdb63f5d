#pragma once
#include <vector>

#include "game/attacks/AttackResult.h"

namespace gb::attacks {

class Attacker;
class ILocator;

// Strikes once: applies a fresh attack to every receiver located now.
class IAttackResolver {
public:
    virtual ~IAttackResolver() = default;
    virtual AttackResult Resolve() = 0;

protected:
    // One snapshot of the attacker's values, applied to each result in order. The result
    // lives in this resolver's buffer, so that a steady fight strikes without allocating.
    AttackResult ApplyToAll(const Attacker& attacker, ILocator& locator);

private:
    std::vector<combat::IHittable*> hits_;
};

}  // namespace gb::attacks
