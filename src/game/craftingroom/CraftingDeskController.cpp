/*
 * Runs the crafting desk: builds the crystals, moves the tapped one on or off the bench and crafts
 * the pair. InteractWithCrystal and TryCraft are the two ways in for taps; both need
 * isEnabledToInteractWithCrystal_ to be true, clear it and start a routine. HandleTap chooses
 * between crafting, selecting, swapping and deselecting, and sets the flag again except after
 * crafting. SelectCrystal and DeselectLastCrystal test their Refs again after waiting, since
 * objects can be destroyed between frames.
 */
#include "game/craftingroom/CraftingDeskController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/crafting/ICraftedWeaponsStorage.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/crafting/WeaponCrafter.h"
#include "game/craftingroom/CraftBench.h"
#include "game/craftingroom/CraftGlass.h"
#include "game/craftingroom/CraftPlus.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingCrystalsFactory.h"
#include "game/craftingroom/CraftingScroll.h"
#include "game/craftingroom/CraftingWeaponView.h"
#include "game/craftingroom/RoomWorld.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::craftingroom {
using engine::scene::Ref;
using engine::scene::Routine;

void CraftingDeskController::Inject(engine::di::Injector& in) {
    InjectableView::Inject(in);
    in(wallet_)(moneyFactory_)(craftedWeaponsStorage_)(weaponCrafter_)(crystalsFactory_)(lastCrystalProvider_);
}

void CraftingDeskController::Start() {
    engine::scene::Transform& parent = crystalsParent ? crystalsParent->transform() : transform();
    std::vector<CraftingCrystalView*> created = crystalsFactory_->CreateAll(parent);
    for (CraftingCrystalView* crystal : created) {
        allCrystals_.emplace_back(crystal);
        craftingCrystals_.emplace_back(crystal);
    }
    // The wheel gets the full list of created crystals, not craftingCrystals_, which is cut down
    // to the owned ones below.
    if (scroll) scroll->Initialize(created);

    if (craftBench) {
        craftBench->OnWeaponStartedCrafting.Subscribe(
            [this](const std::string& id) { OnWeaponStartedCrafting.Invoke(id); });
        craftBench->OnWeaponFinishedCrafting.Subscribe(
            [this](const std::string& id) { OnWeaponFinishedCrafting.Invoke(id); });
    }

    // Crystals the wallet holds none of stay on the wheel, locked.
    std::erase_if(craftingCrystals_, [this](const Ref<CraftingCrystalView>& crystal) {
        // An id that names no currency leaves owned at 0, so that crystal is hidden like one the
        // player has none of. The predicate has side effects, which works because erase_if calls
        // it once per element.
        double owned = 0;
        try {
            owned = wallet_->GetAmountOf(moneyFactory_->TypeOf(crystal->CrystalId)).value;
        } catch (const std::exception& error) {
            engine::core::Log::Error("The crystal " + crystal->CrystalId + " names no currency: " + error.what());
        }
        if (owned > 0) return false;
        crystal->Hide();
        return true;
    });
    // Fired after the filtering, so a listener that reads CraftingCrystals() gets the owned
    // crystals alone.
    OnCrystalsInstantiated.Invoke();

    if (craftBench) craftBench->SetHologram(crystalsFactory_->CreateHologram(parent));
}

bool CraftingDeskController::Owns(const CraftingCrystalView& crystal) const {
    // Compares addresses, so a second view with the same CrystalId would not count as owned.
    return std::any_of(craftingCrystals_.begin(), craftingCrystals_.end(),
                       [&](const Ref<CraftingCrystalView>& owned) { return owned.get() == &crystal; });
}

void CraftingDeskController::InteractWithCrystal(CraftingCrystalView& crystal) {
    if (!isEnabledToInteractWithCrystal_ || !craftBench) return;
    // Cleared before the routine starts, so a second tap cannot start another while this one is
    // under way.
    isEnabledToInteractWithCrystal_ = false;
    StartRoutine(HandleTap(&crystal));
}

Routine CraftingDeskController::HandleTap(Ref<CraftingCrystalView> crystal) {
    // A tap on a crystal outside the owned list doubles as the craft command once the bench is
    // ready. This branch returns without setting the flag again, so the desk handles no taps after
    // it.
    if (!Owns(*crystal) && craftBench->CanCraft()) {
        co_await Craft();
        co_return;
    }
    // SelectCrystal leaves the crystal on the bench locked until DeselectLastCrystal has brought
    // it back, so a second tap on it lands here.
    if (crystal->IsLocked() || (craftBench->IsFull() && craftBench->CrystalView() == crystal.get())) {
        co_await DeselectLastCrystal(false);
    } else if (craftBench->IsFull()) {
        // The crystal on the bench goes back while the new one comes: the glass stays up.
        StartRoutine(DeselectLastCrystal(true));
        co_await SelectCrystal(crystal);
    } else {
        co_await SelectCrystal(crystal);
    }
    isEnabledToInteractWithCrystal_ = true;
}

Routine CraftingDeskController::SelectCrystal(Ref<CraftingCrystalView> crystal) {
    // A crystal the recipes pair with no weapon part stays on the wheel; the desk stays ready.
    Ref<CraftingWeaponView> weapon;
    try {
        // Made before the glass or the tapped crystal changes, so a failure returns with both as
        // they were.
        weapon = &crystalsFactory_->CreateWeaponFor(crystal->CrystalId, transform());
    } catch (const std::exception& error) {
        engine::core::Log::Error("The crystal " + crystal->CrystalId + " cannot go on the bench: " + error.what());
        co_return;
    }
    weapon->gameObject().SetActive(false);  // shown once it is on its spot
    if (craftGlass) craftGlass->MoveUp();
    co_await crystal->ChangeToAnimal();
    if (!crystal || !craftBench || !weapon) {
        // The part has not been handed to the bench yet, so it is destroyed here or it would stay
        // behind, inactive.
        if (weapon) DestroyRoomObject(weapon->gameObject());
        co_return;
    }
    weapon->gameObject().SetActive(true);
    engine::tween::Tween push = craftBench->PushCrystal(*crystal, *weapon);
    crystal->SetLock(true);
    co_await push;
    if (!crystal) co_return;
    if (craftPlus) craftPlus->Appear();
    if (weapon) OnCrystalSelected.Invoke(*crystal, *weapon);
}

Routine CraftingDeskController::DeselectLastCrystal(bool changing) {
    if (!changing && craftPlus) craftPlus->Hide();
    Ref<CraftingCrystalView> crystal = craftBench->PopCrystal();
    if (!crystal) co_return;
    co_await crystal->MoveToSpawnPoint();
    if (!crystal) co_return;
    if (!changing && craftGlass) craftGlass->MoveDown();
    crystal->SetLock(false);
    co_await crystal->ChangeToCrystal();
}

void CraftingDeskController::TryCraft() {
    if (!craftBench || !craftBench->CanCraft() || !isEnabledToInteractWithCrystal_) return;
    isEnabledToInteractWithCrystal_ = false;
    StartRoutine(Craft());
}

Routine CraftingDeskController::Craft() {
    if (!weaponCrafter_->TryCraftWith(craftBench->FirstCraftComponent(), craftBench->SecondCraftComponent())) co_return;
    // CraftingScroll looks up the last crystal when it is initialized and turns the wheel to it.
    lastCrystalProvider_->SetLastCrystal(craftBench->FirstCraftComponent());
    auto crafted = craftBench->TryCraft();
    co_await crafted;
    // A faulted or empty result ends here, so only a finished weapon reaches the storage.
    if (crafted.IsFaulted() || !crafted.Result()) co_return;
    craftedWeaponsStorage_->AddNewWeapon(*crafted.Result());
}

}  // namespace gb::craftingroom
