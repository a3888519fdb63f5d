#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Interfaces.h"
#include "game/combat/Hit.h"
#include "game/tools/Event.h"
#include "sim/SimBattle.h"

namespace gb::engine::app {
class Engine;
}
namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di
namespace gb::cars {
class BotView;
class CarPrefabSettings;
}  // namespace gb::cars
namespace gb::crafting {
class ILastCrystalProvider;
}
namespace gb::levels {
class ILevelProvider;
}
namespace gb::spawning {
class ICharacterViewsProvider;
}

namespace gb::sim {

// Sets a simulated battle up inside the game: the level to play, and for a duel the player's
// car type and an arena holding one bot of the other type, on the player car's footing. While
// the fight goes on it notes who killed whom, by the killer's car type.
class BattleSetup : public engine::di::IInitializable, public engine::di::ITickable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable, engine::di::ITickable>;
    struct Options {
        int levelNumber = 1;
        std::optional<std::string> playerCar;  // a duel's two types
        std::optional<std::string> botCar;
        // Where a duel's two cars start: the seed picks the bot's spawner among the arena's and
        // turns both cars' headings, so that a duel's seeds fight different fights.
        std::uint64_t seed = 0;
    };

    // What the process's battle is (set before the game starts).
    static Options& Current();
    // Kills of the battle so far, by the killer's car type ("None" for no killer).
    static std::map<std::string, int>& Kills();
    // Where the battle's cars stood and faced when it first saw them, in the order they appeared.
    static std::vector<BattleOutcome::Start>& Starts();

    void Inject(engine::di::Injector& in);
    void Initialize() override;
    void Tick() override;

private:
    void OnGameSceneLoaded();
    void OnLevelReady();
    void Even(cars::BotView& bot) const;

    engine::app::Engine* engine_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;
    crafting::ILastCrystalProvider* lastCrystal_ = nullptr;
    spawning::ICharacterViewsProvider* views_ = nullptr;
    cars::CarPrefabSettings* carPrefabSettings_ = nullptr;
    std::vector<const void*> watched_;  // cars whose deaths are heard
};

}  // namespace gb::sim
