#pragma once
#include "engine/scene/Behaviour.h"
#include "game/crafting/CraftedWeapon.h"

namespace gb::crafting {
class ICraftedWeaponProvider;
}

namespace gb::craftingroom {

// The last crafted weapon, for what the room's template shows.
class CraftedWeaponProviderView : public engine::scene::Behaviour {
public:
    void Inject(engine::di::Injector& in) override;
    const crafting::CraftedWeapon& LastCraftedWeapon() const;

private:
    crafting::ICraftedWeaponProvider* provider_ = nullptr;
};

}  // namespace gb::craftingroom
