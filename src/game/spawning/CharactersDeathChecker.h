#pragma once
#include "engine/core/EnumNames.h"
#include "engine/di/Interfaces.h"
#include "game/spawning/DeathWatch.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di

namespace gb::spawning {

class ICharacterViewsProvider;

enum class BattleState { None, Running, Over };
GB_ENUM_NAMES(BattleState, None, Running, Over)

// Ends the battle: LevelCompleting fires as soon as the player's car dies or a bot's death
// leaves the player's car alone. It watches the cars from the level start until the level
// starts to end, and notes how long the battle lasted in game time.
class CharactersDeathChecker : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

    // The cars still counted: all of them at the start, less every bot that died.
    int charactersAmount() const { return charactersAmount_; }
    BattleState State() const { return state_; }
    // Game seconds from the level start to its end, or to now while it runs.
    float Seconds() const;

private:
    float Now() const;
    void OnLevelStarted();
    void OnLevelEnding();
    void OnBotDeath();
    void Complete();

    ICharacterViewsProvider* characterProvider_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    int charactersAmount_ = 0;
    DeathWatch deaths_;
    BattleState state_ = BattleState::None;
    float startedAt_ = 0;
    float endedAt_ = 0;
};

}  // namespace gb::spawning
