/*
 * Forwards to the injected provider and returns its reference; Inject has to run first, as
 * provider_ is null until then.
 */
#include "game/craftingroom/CraftedWeaponProviderView.h"

#include "engine/di/Container.h"
#include "game/crafting/ICraftedWeaponProvider.h"

namespace gb::craftingroom {

void CraftedWeaponProviderView::Inject(engine::di::Injector& in) {
    in(provider_);
}

const crafting::CraftedWeapon& CraftedWeaponProviderView::LastCraftedWeapon() const {
    return provider_->LastCraftedWeapon();
}

}  // namespace gb::craftingroom
