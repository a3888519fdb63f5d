#pragma once
#include "game/cars/CarType.h"
#include "game/combat/DamageType.h"
#include "game/sound/GameSounds.h"

namespace gb::combat {
class Entity;
class EntityProvider;
}  // namespace gb::combat
namespace gb::engine::di {
class SignalBus;
}
namespace gb::spawning {
class ICharacterViewsProvider;
}
namespace gb::wallet {
struct TransactionCompleted;
}

namespace gb::sound {

class ISounds;
struct GearbrawlSoundSettings;

// The game's sounds: the home and battle themes, every car's hits, weapon and destruction, the
// countdown, the end of a level, crystals and crafting. It listens to the flow's signals and to
// each car as it joins a battle; an ad silences everything until it is over.
class GearbrawlGameSounds : public GameSounds {
public:
    void Inject(engine::di::Injector& in) override;
    void Initialize() override;

    void WeaponAttack(cars::CarType type);
    void Hit(combat::DamageType type, bool onPlayer);
    void CarDestroyed(bool player);
    void CountdownStep(bool last);
    void LevelWon();
    void LevelLost();
    void CrystalGained();
    // The crafting room calls these: one step of a crafting presentation, and its end.
    void CraftingStep();
    void CraftingDone();

private:
    // Every clip is made at start-up: synthesising one on its first play would stall that frame.
    void Preload();
    void Listen(combat::Entity& entity);
    void OnLevelCompleting();
    void OnTransaction(const wallet::TransactionCompleted& transaction);

    const GearbrawlSoundSettings* settings_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    combat::EntityProvider* entities_ = nullptr;
    spawning::ICharacterViewsProvider* views_ = nullptr;
};

}  // namespace gb::sound
