#pragma once
#include <memory>

#include "engine/di/Interfaces.h"
#include "game/levels/ITimeCounterController.h"

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di

namespace gb::levels {

// Runs the total time from start-up and the play time of each level attempt: the play time starts
// again at every level start and stops when the level starts ending or the player's car is lost.
// A successful revive resumes it through GamePlayTimeCounter().Resume().
class TimeCounterController : public ITimeCounterController, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<ITimeCounterController, engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

    ITimeCounter& GamePlayTimeCounter() override { return *gamePlayTimeCounter_; }
    ITimeCounter& TotalTimeCounter() override { return *totalTimeCounter_; }

private:
    void StartPlayTime();
    void StopPlayTime();

    engine::di::SignalBus* signalBus_ = nullptr;
    std::shared_ptr<ITimeCounter> gamePlayTimeCounter_;
    std::shared_ptr<ITimeCounter> totalTimeCounter_;
};

}  // namespace gb::levels
