#pragma once
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/combat/Character.h"

namespace gb::engine::di {
class Injector;
}
namespace gb::cars {
class CarPrefabSettings;
}
namespace gb::combat {
class ICharacterManager;
}
namespace gb::core {
class GameObjectDiFactory;
}

namespace gb::arena {

// A place in an arena where one car of kind TView starts: the car is made from its template
// through the container under this object, so it stands here facing the object's forward axis,
// and is bound to its battle record.
template <class TView>
class CharacterSpawner : public engine::scene::Behaviour {
public:
    void Inject(engine::di::Injector& in) override;

    virtual TView& Spawn() = 0;

protected:
    // Throws InvalidOperationError naming the spawner when a battle service is missing.
    void RequireBattle() const;
    TView& Create(const engine::scene::Template& car, std::shared_ptr<const combat::Character> character);

    cars::CarPrefabSettings* carPrefabSettings_ = nullptr;
    combat::ICharacterManager* characterManager_ = nullptr;
    core::GameObjectDiFactory* factory_ = nullptr;
};

}  // namespace gb::arena
