/*
 * Ties the window to the level-ended signal of the injected bus from Start until its destruction.
 */
#include "game/ui/GameWindow.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/signals/ILevelEnded.h"

namespace gb::ui {

void GameWindow::Inject(engine::di::Injector& in) {
    in(signalBus_);
}

void GameWindow::Start() {
    signalBus_->Subscribe<flow::ILevelEnded>(this, &GameWindow::OnLevelEnded);
    subscribed_ = true;
}

void GameWindow::OnDestroy() {
    // A window destroyed before Start ran has no subscription to remove.
    if (subscribed_) signalBus_->Unsubscribe<flow::ILevelEnded>(this, &GameWindow::OnLevelEnded);
}

}  // namespace gb::ui
