#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/tools/Event.h"

namespace gb::engine::physics {
class Collider;
class Rigidbody;
}  // namespace gb::engine::physics
namespace gb::tools {
class TriggerSource;
}

namespace gb::bots {

// Senses enemy cars inside the bot's trigger volume: every collider with a rigid body
// other than the bot's own counts, until the engine reports it leaving.
class BotEnemiesLocator : public engine::scene::Behaviour {
public:
    engine::scene::Ref<tools::TriggerSource> source;
    engine::scene::Ref<engine::physics::Rigidbody> rbException;  // the bot's own body

    template <class V>
    static void Reflect(V& v) {
        v("source", &BotEnemiesLocator::source);
        v("rbException", &BotEnemiesLocator::rbException);
    }

    // The sensed colliders that still exist, in the order they entered.
    std::vector<engine::physics::Collider*> enteredColliders() const;
    // Asked every frame by the attack rule: looks without gathering.
    bool HasEnemies() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnter(engine::physics::Collider& other);
    void OnExit(engine::physics::Collider& other);

    std::vector<engine::scene::Ref<engine::physics::Collider>> entered_;
    tools::Event<engine::physics::Collider&>::Token enterToken_ = 0, exitToken_ = 0;
};

}  // namespace gb::bots
