#include "game/flow/PrepareCurrentLevelCommand.h"

#include "engine/di/Container.h"
#include "game/levels/LevelReadyToStart.h"
#include "game/levels/PrepareLevel.h"
#include "game/levels/ILevelProvider.h"

namespace gb::flow {

// A run let go of while it waits must not leave its handler on the bus.
PrepareCurrentLevelCommand::~PrepareCurrentLevelCommand() {
    if (readySubscription_ != 0) signalBus_->Unsubscribe<LevelReadyToStart>(readySubscription_);
}

void PrepareCurrentLevelCommand::Inject(engine::di::Injector& in) { in(levelProvider_)(signalBus_); }

void PrepareCurrentLevelCommand::Execute() {
    Lock();
    readySubscription_ = signalBus_->Subscribe<LevelReadyToStart>([this] { OnLevelReady(); });
    signalBus_->Fire(PrepareLevel{levelProvider_->CurrentLevel()});
}

void PrepareCurrentLevelCommand::OnLevelReady() {
    signalBus_->Unsubscribe<LevelReadyToStart>(readySubscription_);
    readySubscription_ = 0;
    Unlock();
}

}  // namespace gb::flow
