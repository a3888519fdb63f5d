#pragma once
#include <vector>

#include "engine/di/Interfaces.h"
#include "engine/scene/Ref.h"
#include "game/tools/Event.h"

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di

namespace gb::combat {

class Entity;

// Every entity created in the current battle, in registration order. The list is emptied when
// a level starts to end; an entity destroyed before that drops out of it on its own, so the
// list never hands out a destroyed entity (dead ones stay: dying is not leaving the battle).
class EntityProvider : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    // Subscribes to the level-ending signals.
    void Initialize() override;

    // Appends the entity and raises OnNewEntity with it.
    void Register(Entity& entity);
    // The registered entities that still exist.
    std::vector<Entity*> Entities() const;
    tools::Event<Entity&>& OnNewEntity() { return onNewEntity_; }

private:
    void OnLevelEnding();

    engine::di::SignalBus* signalBus_ = nullptr;
    std::vector<engine::scene::Ref<Entity>> entities_;
    tools::Event<Entity&> onNewEntity_;
};

}  // namespace gb::combat
