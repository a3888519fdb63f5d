/*
 * Maps each level-flow signal to one state and tells subscribers when the state changes.
 * Initialize ties the signals to SetState, the single place where the state is written, so Inject
 * must have supplied the bus before.
 */
#include "game/levels/LevelStateTracker.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/levels/LevelReadyToStart.h"
#include "game/levels/PrepareLevel.h"
#include "game/signals/LevelCompleted.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelFailed.h"
#include "game/signals/LevelFailing.h"
#include "game/signals/LevelStarted.h"

namespace gb::levels {

void LevelStateTracker::Inject(engine::di::Injector& in) {
    in(signalBus_);
}

void LevelStateTracker::Initialize() {
    TakeStateOn<flow::PrepareLevel>(LevelState::Preparing);
    TakeStateOn<flow::LevelReadyToStart>(LevelState::Prepared);
    TakeStateOn<flow::LevelStarted>(LevelState::Started);
    TakeStateOn<flow::LevelCompleting>(LevelState::Completing);
    TakeStateOn<flow::LevelFailing>(LevelState::Failing);
    TakeStateOn<flow::LevelCompleted>(LevelState::Completed);
    TakeStateOn<flow::LevelFailed>(LevelState::Failed);
}

template <class TSignal>
void LevelStateTracker::TakeStateOn(LevelState state) {
    // The handler takes no argument, since the state depends on the signal's type and not on its
    // contents.
    signalBus_->Subscribe<TSignal>(std::function<void()>([this, state] { SetState(state); }));
}

void LevelStateTracker::SetState(LevelState state) {
    const LevelState old = currentState_;
    previousState_ = old;
    currentState_ = state;
    // Both fields are already set here, so a handler that reads CurrentState sees the new state. A
    // repeated signal raises no event but still makes the previous state equal the current one.
    if (state != old) stateChanged_.Invoke(old, state);
}

}  // namespace gb::levels
