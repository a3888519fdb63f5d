#pragma once
#include "game/arena/CharacterSpawner.h"
#include "game/cars/CarType.h"

namespace gb::cars {
class PlayerView;
}
namespace gb::crafting {
class ILastCrystalProvider;
}

namespace gb::arena {

// Where the player's car starts in an arena, facing along the object's forward axis. The car
// is of the type of the last crystal.
class PlayerSpawner : public CharacterSpawner<cars::PlayerView> {
public:
    void Inject(engine::di::Injector& in) override;

    // The car type the player drives in this battle.
    cars::CarType CarType() const;
    // The player template of that type; errors name the spawner.
    std::shared_ptr<const engine::scene::Template> CarTemplate() const;
    cars::PlayerView& Spawn() override;

private:
    crafting::ILastCrystalProvider* lastCrystalProvider_ = nullptr;
};

}  // namespace gb::arena
