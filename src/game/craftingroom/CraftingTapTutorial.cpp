/*
 * Drives the tap hint from three desk events: crystals made, crystal selected and crafting
 * started. The handlers share currentTarget_, which is set at once, while showing the hint is put
 * off through After and reads the target only when it runs.
 */
#include "game/craftingroom/CraftingTapTutorial.h"

#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/craftingroom/CraftingWeaponView.h"
#include "game/craftingroom/TutorialView.h"
#include "game/levels/ILevelProvider.h"
#include "game/tools/GetBounds.h"

namespace gb::craftingroom {

void CraftingTapTutorial::Inject(engine::di::Injector& in) {
    in(levelProvider_)(container_);
}

void CraftingTapTutorial::Awake() {
    if (levelProvider_->CurrentLevelNumber() != levelToShow || !deskController) return;
    // Set only once the level and desk checks have passed; OnDestroy dereferences the three tokens
    // on the strength of this flag.
    isEnabled_ = true;
    auto& desk = *deskController;
    instantiatedToken_ = desk.OnCrystalsInstantiated.Subscribe([this] { StartTutorial(); });
    startedToken_ = desk.OnWeaponStartedCrafting.Subscribe([this](const std::string&) { HideHint(); });
    selectedToken_ = desk.OnCrystalSelected.Subscribe([this](CraftingCrystalView& crystal, CraftingWeaponView& weapon) {
        ChangeHintPositionOnSelect(crystal, weapon);
    });
}

void CraftingTapTutorial::OnDestroy() {
    if (!isEnabled_) return;
    // The desk can be destroyed before this tutorial, and then there is nothing left to
    // unsubscribe from.
    if (deskController) {
        deskController->OnCrystalsInstantiated.Unsubscribe(*instantiatedToken_);
        deskController->OnWeaponStartedCrafting.Unsubscribe(*startedToken_);
        deskController->OnCrystalSelected.Unsubscribe(*selectedToken_);
    }
}

TutorialView* CraftingTapTutorial::View() const {
    // Looked up at each use instead of being kept, so callers must handle null.
    return container_->TryResolve<TutorialView>();
}

void CraftingTapTutorial::After(float seconds, void (CraftingTapTutorial::*action)()) {
    // The callback holds a Ref instead of a bare this, so a call that comes due after the tutorial
    // is destroyed does nothing.
    engine::tween::Tweens::DelayedCall(engine::tween::TweenManager::Of(gameObject()), seconds, [self = engine::scene::Ref<CraftingTapTutorial>(this), action] {
        if (self) (self.get()->*action)();
    });
}

void CraftingTapTutorial::StartTutorial() {
    const auto& owned = deskController->CraftingCrystals();
    // Only the first entry is considered: with an empty list or an empty first entry no hint is
    // scheduled.
    if (owned.empty() || !owned.front()) return;
    currentTarget_ = &owned.front()->gameObject();
    After(kHintDelay, &CraftingTapTutorial::ShowHint);
}

void CraftingTapTutorial::ShowHint() {
    auto* view = View();
    // Checked here and not when scheduled, since the target may have been destroyed during the
    // delay.
    if (!view || !currentTarget_ || !sceneCamera) return;
    const auto bounds = tools::GameObjectExtensions::GetBounds(*currentTarget_);
    // The hint aims at the centre of the object's bounds, which need not be where its transform
    // sits.
    view->ShowDirectHint(bounds.center, *sceneCamera);
}

void CraftingTapTutorial::HideHint() {
    if (auto* view = View()) view->HideHint();
}

void CraftingTapTutorial::ChangeHintPositionOnSelect(CraftingCrystalView&, CraftingWeaponView& weapon) {
    currentTarget_ = &weapon.gameObject();
    After(kHintDelay, &CraftingTapTutorial::HideHint);
    After(2 * kHintDelay, &CraftingTapTutorial::ShowHint);
}

}  // namespace gb::craftingroom
