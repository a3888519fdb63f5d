/*
 * Passes taps on to the desk controller until a weapon starts being crafted. Start subscribes to
 * the input provider's taps and the desk's crafting event, OnTap does the picking, and OnDestroy
 * takes both subscriptions back because their callbacks hold this object.
 */
#include "game/craftingroom/CraftingCrystalsSelector.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiSystem.h"
#include "game/craftingroom/CraftingArea.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/craftingroom/RoomWorld.h"
#include "game/input/IInputProvider.h"

namespace gb::craftingroom {

void CraftingCrystalsSelector::Inject(engine::di::Injector& in) {
    in(inputProvider_);
}

void CraftingCrystalsSelector::Start() {
    tapToken_ = inputProvider_->OnTap().Subscribe([this](glm::vec2 point) { OnTap(point); });
    if (deskController)
        craftingToken_ =
            deskController->OnWeaponStartedCrafting.Subscribe([this](const std::string&) { isEnabled_ = false; });
}

void CraftingCrystalsSelector::OnDestroy() {
    if (tapToken_) inputProvider_->OnTap().Unsubscribe(*tapToken_);
    // The desk may be gone before this object, so its Ref is tested again before the token is
    // handed back.
    if (craftingToken_ && deskController) deskController->OnWeaponStartedCrafting.Unsubscribe(*craftingToken_);
}

void CraftingCrystalsSelector::OnTap(glm::vec2 screenPoint) {
    if (!isEnabled_ || !sceneCamera || !deskController) return;
    // A tap on a button or a window over the room is the UI's, not the crystal's behind it.
    auto* ui = engine::app::Engine::Of(gameObject()).FindService<engine::ui::UiSystem>();
    if (ui && ui->IsPointerOverUi(screenPoint)) return;
    engine::physics::RaycastHit hit;
    // The component lookup starts from the hit's rigidbody, not from the collider that was struck,
    // so a hit without a rigidbody counts as a miss.
    if (!RaycastFromScreen(*sceneCamera, screenPoint, kRayLength, crystalsLayer, hit) || !hit.rigidbody) return;
    auto& body = hit.rigidbody->gameObject();
    if (auto* crystal = body.GetComponent<CraftingCrystalView>()) deskController->InteractWithCrystal(*crystal);
    if (body.GetComponent<CraftingArea>()) deskController->TryCraft();
}

}  // namespace gb::craftingroom
