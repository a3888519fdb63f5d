#pragma once
#include <functional>
#include <vector>

#include "engine/di/Interfaces.h"

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di

namespace gb::flow {

// Lets views postpone work until the game scene is there: an action runs now when
// GameSceneLoaded was seen, otherwise when it fires, in queue order.
class GameStartedAwaiter : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;
    void ExecuteAfterGameStarted(std::function<void()> action);
    bool gameStarted() const { return gameStarted_; }

private:
    void OnGameSceneLoaded();

    engine::di::SignalBus* signalBus_ = nullptr;
    bool gameStarted_ = false;
    std::vector<std::function<void()>> actions_;
};

}  // namespace gb::flow
