#pragma once
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/tools/Event.h"
#include "game/tools/InjectableView.h"

namespace gb::crafting {
class ICraftedWeaponsStorage;
class ILastCrystalProvider;
class WeaponCrafter;
}  // namespace gb::crafting
namespace gb::wallet {
class IWallet;
class MoneyFactory;
}  // namespace gb::wallet

namespace gb::craftingroom {

class CraftBench;
class CraftGlass;
class CraftPlus;
class CraftingCrystalView;
class CraftingCrystalsFactory;
class CraftingScroll;
class CraftingWeaponView;

// The crafting room's interactions: a tap on an owned crystal puts it on the bench, a tap on it
// again takes it back, a tap on another swaps them, and crafting the pair makes its animal the
// player's car. One tap is handled at a time; taps meanwhile are ignored.
class CraftingDeskController : public tools::InjectableView<CraftingDeskController> {
public:
    engine::scene::Ref<CraftBench> craftBench;
    engine::scene::Ref<engine::scene::GameObject> crystalsParent;
    engine::scene::Ref<CraftingScroll> scroll;
    engine::scene::Ref<CraftGlass> craftGlass;
    engine::scene::Ref<CraftPlus> craftPlus;

    template <class V>
    static void Reflect(V& v) {
        v("craftBench", &CraftingDeskController::craftBench);
        v("crystalsParent", &CraftingDeskController::crystalsParent);
        v("scroll", &CraftingDeskController::scroll);
        v("craftGlass", &CraftingDeskController::craftGlass);
        v("craftPlus", &CraftingDeskController::craftPlus);
    }

    tools::Event<const std::string&> OnWeaponStartedCrafting;
    tools::Event<const std::string&> OnWeaponFinishedCrafting;
    tools::Event<CraftingCrystalView&, CraftingWeaponView&> OnCrystalSelected;
    tools::Event<> OnCrystalsInstantiated;

    void Inject(engine::di::Injector& in) override;
    void Start() override;

    // Returns at once; the selection or deselection runs over the next frames.
    void InteractWithCrystal(CraftingCrystalView& crystal);
    // Crafts the pair on the bench when it can be crafted; nothing otherwise.
    void TryCraft();

    // The crystals the player owns, in wheel creation order.
    const std::vector<engine::scene::Ref<CraftingCrystalView>>& CraftingCrystals() const { return craftingCrystals_; }
    // Every crystal of the room, owned or not.
    const std::vector<engine::scene::Ref<CraftingCrystalView>>& AllCrystals() const { return allCrystals_; }
    bool IsEnabledToInteractWithCrystal() const { return isEnabledToInteractWithCrystal_; }

private:
    bool Owns(const CraftingCrystalView& crystal) const;
    engine::scene::Routine HandleTap(engine::scene::Ref<CraftingCrystalView> crystal);
    engine::scene::Routine SelectCrystal(engine::scene::Ref<CraftingCrystalView> crystal);
    engine::scene::Routine DeselectLastCrystal(bool changing);
    engine::scene::Routine Craft();

    wallet::IWallet* wallet_ = nullptr;
    wallet::MoneyFactory* moneyFactory_ = nullptr;
    crafting::ICraftedWeaponsStorage* craftedWeaponsStorage_ = nullptr;
    crafting::WeaponCrafter* weaponCrafter_ = nullptr;
    CraftingCrystalsFactory* crystalsFactory_ = nullptr;
    crafting::ILastCrystalProvider* lastCrystalProvider_ = nullptr;

    bool isEnabledToInteractWithCrystal_ = true;
    std::vector<engine::scene::Ref<CraftingCrystalView>> craftingCrystals_;
    std::vector<engine::scene::Ref<CraftingCrystalView>> allCrystals_;
};

}  // namespace gb::craftingroom
