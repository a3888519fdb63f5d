/*
 * Drives two counters from level signals: the total one is started once and not paused here, while
 * the play time one restarts on LevelStarted and pauses on ProcessFail or ILevelEnding.
 */
#include "game/levels/TimeCounterController.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/signals/ILevelEnding.h"
#include "game/signals/LevelStarted.h"
#include "game/signals/ProcessFail.h"

namespace gb::levels {

void TimeCounterController::Inject(engine::di::Injector& in) {
    in(signalBus_)(gamePlayTimeCounter_)(totalTimeCounter_);
}

void TimeCounterController::Initialize() {
    totalTimeCounter_->Init();
    signalBus_->Subscribe<flow::LevelStarted>(this, &TimeCounterController::StartPlayTime);
    signalBus_->Subscribe<flow::ProcessFail>(this, &TimeCounterController::StopPlayTime);
    signalBus_->Subscribe<flow::ILevelEnding>(this, &TimeCounterController::StopPlayTime);
}

void TimeCounterController::StartPlayTime() {
    // Init also clears the pause left by the previous attempt, so no Resume is needed.
    gamePlayTimeCounter_->Init();
}

void TimeCounterController::StopPlayTime() {
    gamePlayTimeCounter_->Pause();
}

}  // namespace gb::levels
