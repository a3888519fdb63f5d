#pragma once
#include "game/craftingroom/CraftingItem.h"

namespace gb::craftingroom {

// The weapon part a crystal is paired with on the bench (or the hologram of an empty spot).
class CraftingWeaponView : public CraftingItem {
public:
    bool IsLocked() const override { return locked_; }
    void SetIsLocked(bool locked) override { locked_ = locked; }

private:
    bool locked_ = false;
};

}  // namespace gb::craftingroom
