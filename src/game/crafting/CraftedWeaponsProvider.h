#pragma once
#include "engine/di/Interfaces.h"
#include "game/crafting/ICraftedWeaponProvider.h"
#include "game/crafting/ICraftedWeaponsStorage.h"

namespace gb::crafting {

// Holds the last crafted result in memory only: every run starts with the flamethrower.
class CraftedWeaponsProvider : public ICraftedWeaponProvider, public ICraftedWeaponsStorage {
public:
    using Interfaces = engine::di::Interfaces<ICraftedWeaponProvider, ICraftedWeaponsStorage>;

    const CraftedWeapon& LastCraftedWeapon() const override { return lastCraftedWeapon_; }
    void AddNewWeapon(const CraftedWeapon& weapon) override { lastCraftedWeapon_ = weapon; }

private:
    CraftedWeapon lastCraftedWeapon_{"FlamethrowerPlayerWeapon"};
};

}  // namespace gb::crafting
