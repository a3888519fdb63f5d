#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/crafting/CraftedWeapon.h"
#include "game/craftingroom/CraftSpot.h"
#include "game/craftingroom/CraftingViewSettings.h"
#include "game/tools/Event.h"

namespace gb::crafting {
class PlayerCraftStatistic;
class WeaponCrafter;
}  // namespace gb::crafting

namespace gb::craftingroom {

class CraftGlass;
class CraftPlus;
class CraftingCrystalAnimator;
class CraftingCrystalView;
class CraftingWeaponView;
class MergeGlassCraft;
class PlayerWeaponFactory;

// Where the selected crystal (spot 0) and its weapon part (spot 1) sit, and where crafting is
// staged: the animal flies to the craft point, the glass comes down, the glow runs, the crafted
// car turns on display, the glass goes up again.
class CraftBench : public engine::scene::Behaviour {
public:
    using ResultEvent = tools::Event<const std::string&>;

    std::vector<CraftSpot> crystalsPlaceholders;
    engine::scene::Ref<engine::scene::GameObject> craftPoint;
    engine::scene::Ref<engine::scene::GameObject> fxPoint;
    engine::scene::Ref<CraftGlass> craftGlass;
    engine::scene::Ref<MergeGlassCraft> mergeGlassCraft;
    engine::scene::Ref<CraftPlus> craftPlus;
    // The glass's beam, spark and opening cap, played as the pair merges.
    engine::scene::Ref<CraftingCrystalAnimator> crystalAnimator;
    CraftingViewSettings viewSettings;
    float firstShowcaseTime = 1.5f;
    float showcaseTime = 0.8f;
    float rotateTime = 4;
    float moveTime = 1;
    float moveAmount = 0.2f;
    float pauseDuringEffect = 0.3f;
    float pauseBeforeGlass = 0.3f;

    template <class V>
    static void Reflect(V& v) {
        v("crystalsPlaceholders", &CraftBench::crystalsPlaceholders);
        v("craftPoint", &CraftBench::craftPoint);
        v("fxPoint", &CraftBench::fxPoint);
        v("craftGlass", &CraftBench::craftGlass);
        v("mergeGlassCraft", &CraftBench::mergeGlassCraft);
        v("craftPlus", &CraftBench::craftPlus);
        v("crystalAnimator", &CraftBench::crystalAnimator);
        v("viewSettings", &CraftBench::viewSettings);
        v("firstShowcaseTime", &CraftBench::firstShowcaseTime);
        v("showcaseTime", &CraftBench::showcaseTime);
        v("rotateTime", &CraftBench::rotateTime);
        v("moveTime", &CraftBench::moveTime);
        v("moveAmount", &CraftBench::moveAmount);
        v("pauseDuringEffect", &CraftBench::pauseDuringEffect);
        v("pauseBeforeGlass", &CraftBench::pauseBeforeGlass);
    }

    ResultEvent OnWeaponStartedCrafting;
    ResultEvent OnWeaponCombineFinished;
    ResultEvent OnWeaponFinishedCrafting;

    void Inject(engine::di::Injector& in) override;
    void Awake() override;

    void SetHologram(CraftingWeaponView& view);
    // Nothing changes when a crystal is already on the bench (an empty tween).
    engine::tween::Tween PushCrystal(CraftingCrystalView& crystal, CraftingWeaponView& weapon);
    void SetWeapon(CraftingWeaponView& weapon);
    // The crystal taken off the bench, or nullptr; the weapon part goes, the hologram comes back.
    CraftingCrystalView* PopCrystal();

    CraftingCrystalView* CrystalView() const;
    std::string FirstCraftComponent() const { return Spot(0).InsertedComponentId(); }
    std::string SecondCraftComponent() const { return Spot(1).InsertedComponentId(); }
    bool IsFull() const;
    bool CanCraft() const;
    // Whether the crafting sequence has begun (it runs once per visit).
    bool IsCrafting() const { return crafting_; }
    // The matched recipe's result, or nothing when the pair makes none.
    std::optional<std::string> CheckForCraftAvailability() const;

    // Starts crafting the pair; the task yields the crafted weapon once the crystal and the weapon
    // part have merged, before the showcase ends; nothing when no recipe matches.
    engine::async::Task<std::optional<crafting::CraftedWeapon>> TryCraft();

    // The base crafting effect at the effect point, gone once it has played.
    engine::scene::Routine SpawnParticles();

    // The crafted model on display, once the showcase began.
    engine::scene::GameObject* ShowcasedModel() const { return showcased_.get(); }

private:
    const CraftSpot& Spot(std::size_t index) const;
    CraftSpot& Spot(std::size_t index);
    engine::scene::Routine Craft(std::string resultId,
                                 engine::async::TaskCompletionSource<std::optional<crafting::CraftedWeapon>> result);
    void Showcase(const std::string& resultId);

    PlayerWeaponFactory* playerWeaponFactory_ = nullptr;
    crafting::WeaponCrafter* weaponCrafter_ = nullptr;
    crafting::PlayerCraftStatistic* playerCraftStatistic_ = nullptr;
    engine::scene::Ref<CraftingWeaponView> hologram_;
    engine::scene::Ref<engine::scene::GameObject> showcased_;
    bool crafting_ = false;
};

}  // namespace gb::craftingroom
