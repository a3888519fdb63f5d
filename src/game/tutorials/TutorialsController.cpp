/*
 * Connects level signals to the two hints. Start looks up the services and subscribes, a level
 * start shows the move hint, and that hint's OnComplete shows the shoot hint. A level ending
 * cancels both, and OnDestroy undoes the subscriptions that were made.
 */
#include "game/tutorials/TutorialsController.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/levels/ILevelProvider.h"
#include "game/signals/ILevelEnding.h"
#include "game/signals/LevelStarted.h"
#include "game/tutorials/Hint.h"

namespace gb::tutorials {

void TutorialsController::Inject(engine::di::Injector& in) {
    in(container_);
}

void TutorialsController::Start() {
    // A game scene loaded without the level flow (tools, tests) has no levels to give hints in.
    signalBus_ = container_->TryResolve<engine::di::SignalBus>();
    levelProvider_ = container_->TryResolve<levels::ILevelProvider>();
    // The null tests come first because IsDeclared is called through signalBus_. Returning here
    // leaves subscribed_ false and chainToken_ empty, so OnDestroy has nothing to undo.
    if (!signalBus_ || !levelProvider_ || !signalBus_->IsDeclared<flow::LevelStarted>() ||
        !signalBus_->IsDeclared<flow::ILevelEnding>())
        return;
    signalBus_->Subscribe<flow::LevelStarted>(this, &TutorialsController::OnLevelStarted);
    signalBus_->Subscribe<flow::ILevelEnding>(this, &TutorialsController::OnLevelEnding);
    subscribed_ = true;
    if (moveHint && shootHint)
        chainToken_ = moveHint->OnComplete.Subscribe([shoot = shootHint] {
            if (shoot) shoot->Show();
        });
}

void TutorialsController::OnDestroy() {
    if (subscribed_) {
        signalBus_->Unsubscribe<flow::LevelStarted>(this, &TutorialsController::OnLevelStarted);
        signalBus_->Unsubscribe<flow::ILevelEnding>(this, &TutorialsController::OnLevelEnding);
    }
    // The token exists only if both hints were set in Start; moveHint is tested again because it
    // may have been destroyed before this object.
    if (chainToken_ && moveHint) moveHint->OnComplete.Unsubscribe(*chainToken_);
}

void TutorialsController::OnLevelStarted() {
    // Only moveHint is shown here, since shootHint follows from its completion. Level 2 and later
    // show neither.
    if (levelProvider_->CurrentLevelNumber() <= 1 && moveHint) moveHint->Show();
}

void TutorialsController::OnLevelEnding() {
    // The list holds copies of the Refs, which still lead to the same hints.
    for (auto& hint : {moveHint, shootHint})
        if (hint) hint->Cancel();
}

}  // namespace gb::tutorials
