#pragma once
#include "game/crafting/CraftedWeapon.h"

namespace gb::crafting {

// The result crafted last in this run.
class ICraftedWeaponProvider {
public:
    virtual ~ICraftedWeaponProvider() = default;
    virtual const CraftedWeapon& LastCraftedWeapon() const = 0;
};

}  // namespace gb::crafting
