/*
 * Creates the player's car from the template that matches the last crystal. Spawn gets the
 * template from CarTemplate, which gets the type from CarType, and passes it with the character
 * manager's player to the base class's Create.
 */
#include "game/arena/PlayerSpawner.h"

#include "engine/core/Error.h"
#include "game/arena/CharacterSpawnerImpl.h"
#include "game/cars/CarPrefabSettings.h"
#include "game/cars/PlayerView.h"
#include "game/combat/ICharacterManager.h"
#include "game/crafting/ILastCrystalProvider.h"

namespace gb::arena {

void PlayerSpawner::Inject(engine::di::Injector& in) {
    CharacterSpawner::Inject(in);
    // Optional, so injection succeeds without a crystal provider; CarType throws later, when a car
    // is actually asked for.
    in.Optional()(lastCrystalProvider_);
}

cars::CarType PlayerSpawner::CarType() const {
    RequireBattle();
    if (!lastCrystalProvider_)
        throw InvalidOperationError("Spawner " + gameObject().name() + " cannot spawn: the battle is not installed");
    return lastCrystalProvider_->LastCrystalEnum();
}

std::shared_ptr<const engine::scene::Template> PlayerSpawner::CarTemplate() const {
    RequireBattle();
    try {
        // CarType runs inside the try as well, so an Error from the crystal lookup is also
        // rethrown with the spawner's name in front.
        return carPrefabSettings_->GetPlayerCar(CarType());
    } catch (const Error& error) {
        throw InvalidOperationError("Player spawner " + gameObject().name() + ": " + error.what());
    }
}

cars::PlayerView& PlayerSpawner::Spawn() {
    return Create(*CarTemplate(), characterManager_->Player());
}

// Emits the base template's members in this translation unit, where PlayerView and the spawner
// implementation header are both included.
template class CharacterSpawner<cars::PlayerView>;

}  // namespace gb::arena
