#pragma once
#include "engine/di/SignalBus.h"
#include "game/core/LockableCommand.h"

namespace gb::levels {
class ILevelProvider;
}

namespace gb::flow {

// Asks for the current level to be built and waits until it is ready to start. When the
// preparation fails before that, the run stays here and the level does not start.
class PrepareCurrentLevelCommand : public core::LockableCommand {
public:
    ~PrepareCurrentLevelCommand() override;
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    void OnLevelReady();

    levels::ILevelProvider* levelProvider_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    engine::di::SignalBus::SubscriptionId readySubscription_ = 0;
};

}  // namespace gb::flow
