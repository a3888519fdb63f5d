/*
 * Keeps two counters that follow the level signals and travel through the save. A start raises
 * both, a completion clears only the attempts, and both handlers schedule a save. Inject has to
 * run before Initialize, which subscribes through the bus.
 */
#include "game/levels/AttemptProvider.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/signals/LevelCompleted.h"
#include "game/signals/LevelStarted.h"

namespace gb::levels {

void AttemptProvider::Inject(engine::di::Injector& in) {
    SaveableComponent::Inject(in);
    in(signalBus_);
}

void AttemptProvider::Initialize() {
    SaveableComponent::Initialize();
    signalBus_->Subscribe<flow::LevelStarted>(this, &AttemptProvider::OnLevelStarted);
    signalBus_->Subscribe<flow::LevelCompleted>(this, &AttemptProvider::OnLevelCompleted);
}

void AttemptProvider::OnLevelStarted() {
    ++currentAttempt_;
    ++overallStartedLevels_;
    ScheduleSave();
}

void AttemptProvider::OnLevelCompleted() {
    // Only a completion resets, so three starts and then a win take the attempts through 1, 2, 3
    // and 0.
    currentAttempt_ = 0;
    ScheduleSave();
}

LastAttemptSave AttemptProvider::Serialize() const {
    LastAttemptSave save;
    save.OverallStartedLevels = overallStartedLevels_;
    save.Attempt = currentAttempt_;
    return save;
}

void AttemptProvider::Deserialize(const LastAttemptSave& save, engine::serial::UtcDateTime) {
    overallStartedLevels_ = save.OverallStartedLevels;
    currentAttempt_ = save.Attempt;
}

}  // namespace gb::levels
