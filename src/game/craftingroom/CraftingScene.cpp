/*
 * Shows the crafting room's camera as an overlay while the scene object lives and passes the
 * desk's finished event on as a CraftingEnded signal.
 */
#include "game/craftingroom/CraftingScene.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/signals/CraftingEnded.h"

namespace gb::craftingroom {

void CraftingScene::Inject(engine::di::Injector& in) {
    in(signalBus_);
}

void CraftingScene::Awake() {
    // Stacked over the main camera: it keeps the picture and draws the room on top.
    if (sceneCamera) {
        sceneCamera->renderType = engine::render::CameraType::Overlay;
        sceneCamera->SetEnabled(true);
    }
}

void CraftingScene::Start() {
    if (craftingDesk)
        finishedToken_ =
            craftingDesk->OnWeaponFinishedCrafting.Subscribe([this](const std::string& id) { PreviewCraftResult(id); });
}

void CraftingScene::OnDestroy() {
    // The desk can be destroyed ahead of this object, hence the second test.
    if (finishedToken_ && craftingDesk) craftingDesk->OnWeaponFinishedCrafting.Unsubscribe(*finishedToken_);
    if (sceneCamera) sceneCamera->SetEnabled(false);
}

// The result id is not put into the signal, so a receiver learns only that crafting has ended.
void CraftingScene::PreviewCraftResult(const std::string&) {
    signalBus_->Fire(flow::CraftingEnded{});
}

}  // namespace gb::craftingroom
