#pragma once
#include <initializer_list>
#include <utility>

#include "game/attacks/Attacker.h"
#include "game/combat/DamageType.h"

namespace gb::weapons {
class Weapon;
}

namespace gb::specialweapons {

// Sets up an attacker that strikes for a weapon directly: the weapon's damage, damage debuff
// and impact, the given kind, on behalf of the weapon's car.
void ConfigureAttacker(const weapons::Weapon& weapon, attacks::Attacker& attacker, combat::DamageType damageType);

// Checks, when the car is made, the parts a weapon cannot strike without (name, present):
// each missing one is an error line naming the weapon, its car's template and the part.
// True when none is missing.
bool HasParts(const weapons::Weapon& weapon, std::initializer_list<std::pair<const char*, bool>> parts);

}  // namespace gb::specialweapons
