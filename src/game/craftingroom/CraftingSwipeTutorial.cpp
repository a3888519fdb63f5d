/*
 * Waits for the desk to announce its crystals, then shows the swipe hint and listens for the end
 * of a drag, which hides it. The two optional tokens record which subscriptions are live, and
 * teardown relies on them.
 */
#include "game/craftingroom/CraftingSwipeTutorial.h"

#include "engine/di/Container.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/craftingroom/TutorialSwipeView.h"
#include "game/input/IInputProvider.h"
#include "game/levels/ILevelProvider.h"

namespace gb::craftingroom {

void CraftingSwipeTutorial::Inject(engine::di::Injector& in) {
    in(inputProvider_)(levelProvider_)(container_);
}

void CraftingSwipeTutorial::Awake() {
    // On any other level nothing is subscribed, both tokens stay empty and OnDestroy has nothing
    // to undo.
    if (levelProvider_->CurrentLevelNumber() != levelToShow || !deskController) return;
    instantiatedToken_ = deskController->OnCrystalsInstantiated.Subscribe([this] { StartTutorial(); });
}

void CraftingSwipeTutorial::OnDestroy() {
    // The desk may already be gone at teardown, so its reference is tested as well as the token.
    if (instantiatedToken_ && deskController) deskController->OnCrystalsInstantiated.Unsubscribe(*instantiatedToken_);
    if (dragEndToken_) inputProvider_->OnDragEnd().Unsubscribe(*dragEndToken_);
}

void CraftingSwipeTutorial::StartTutorial() {
    if (auto* view = container_->TryResolve<TutorialSwipeView>()) view->ShowHint();
    // A repeated announcement shows the hint again but must not add a second drag subscription,
    // whose predecessor's token would be lost.
    if (!dragEndToken_)
        dragEndToken_ = inputProvider_->OnDragEnd().Subscribe([this](const input::DragInfo&) { OnDragEnd(); });
}

void CraftingSwipeTutorial::OnDragEnd() {
    if (auto* view = container_->TryResolve<TutorialSwipeView>()) view->HideHint();
    inputProvider_->OnDragEnd().Unsubscribe(*dragEndToken_);
    // Clearing the token keeps OnDestroy from unsubscribing it again, and lets a later
    // announcement subscribe anew.
    dragEndToken_.reset();
}

}  // namespace gb::craftingroom
