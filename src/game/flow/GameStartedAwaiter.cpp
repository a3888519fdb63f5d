#include "game/flow/GameStartedAwaiter.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/signals/GameSceneLoaded.h"

namespace gb::flow {

void GameStartedAwaiter::Inject(engine::di::Injector& in) { in(signalBus_); }

void GameStartedAwaiter::Initialize() { signalBus_->Subscribe<GameSceneLoaded>(this, &GameStartedAwaiter::OnGameSceneLoaded); }

void GameStartedAwaiter::ExecuteAfterGameStarted(std::function<void()> action) {
    if (gameStarted_)
        action();
    else
        actions_.push_back(std::move(action));
}

void GameStartedAwaiter::OnGameSceneLoaded() {
    gameStarted_ = true;
    // An action that fails stops the rest, and the queue is then kept.
    for (auto& action : actions_) action();
    actions_.clear();
}

}  // namespace gb::flow
