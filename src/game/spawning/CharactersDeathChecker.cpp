/*
 * Turns car deaths into the end of the battle. The level-start signal starts the timing and puts a
 * death watch on the player and each bot; the level-ending signal drops the watches and fixes the
 * end time. A deciding death only fires LevelCompleting, so the state stays Running until the
 * ending signal arrives.
 */
#include "game/spawning/CharactersDeathChecker.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/signals/ILevelEnding.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelStarted.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::spawning {
void CharactersDeathChecker::Inject(engine::di::Injector& in) {
    in(characterProvider_)(signalBus_)(engine_);
}

void CharactersDeathChecker::Initialize() {
    signalBus_->Subscribe<flow::LevelStarted>(std::function<void()>([this] { OnLevelStarted(); }));
    signalBus_->Subscribe<flow::ILevelEnding>(std::function<void()>([this] { OnLevelEnding(); }));
}

float CharactersDeathChecker::Now() const {
    return engine_->clock().time();
}

float CharactersDeathChecker::Seconds() const {
    switch (state_) {
        case BattleState::Running:
            return Now() - startedAt_;
        case BattleState::Over:
            return endedAt_ - startedAt_;
        case BattleState::None:
            break;
    }
    return 0;
}

// Old watches go first, so a start without an ending before it does not leave two battles'
// handlers subscribed.
void CharactersDeathChecker::OnLevelStarted() {
    deaths_.Clear();
    state_ = BattleState::Running;
    startedAt_ = Now();
    charactersAmount_ = static_cast<int>(characterProvider_->Characters().size());
    if (auto* player = characterProvider_->Player()) deaths_.Watch(player->Entity(), [this] { Complete(); });
    for (cars::BotView* bot : characterProvider_->Bots()) deaths_.Watch(bot->Entity(), [this] { OnBotDeath(); });
}

// The Running check keeps the first end time if the signal repeats, and ignores one that comes
// before any start.
void CharactersDeathChecker::OnLevelEnding() {
    deaths_.Clear();
    if (state_ == BattleState::Running) {
        state_ = BattleState::Over;
        endedAt_ = Now();
    }
}

// With three bots the count starts at 4, so the third bot's death finds 2 and completes the level.
void CharactersDeathChecker::OnBotDeath() {
    // Two before this death: the player's car is the last one left.
    if (charactersAmount_-- == 2) Complete();
}

void CharactersDeathChecker::Complete() {
    signalBus_->Fire(flow::LevelCompleting{});
}

}  // namespace gb::spawning
