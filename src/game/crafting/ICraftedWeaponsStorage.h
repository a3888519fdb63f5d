#pragma once
#include "game/crafting/CraftedWeapon.h"

namespace gb::crafting {

// Where the crafting desk puts what it crafted.
class ICraftedWeaponsStorage {
public:
    virtual ~ICraftedWeaponsStorage() = default;
    virtual void AddNewWeapon(const CraftedWeapon& weapon) = 0;
};

}  // namespace gb::crafting
