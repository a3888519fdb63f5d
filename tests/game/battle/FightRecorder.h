#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/tools/Event.h"

namespace gb::engine::physics {
struct Collision;
}
namespace gb::cars {
class CharacterView;
}
namespace gb::combat {
struct Hit;
}
namespace gb::tools {
class CollisionSource;
}

namespace gb::battle::test {

// What happened in a fight, as the cars themselves were told: contacts between cars (from
// the physics contact callbacks), the pushes their pushables took, the damaging hits their
// entities took, and their deaths.
class FightRecorder {
public:
    struct Death {
        std::string car;
        float time = 0;
    };

    explicit FightRecorder(const std::vector<cars::CharacterView*>& cars);
    ~FightRecorder();
    FightRecorder(const FightRecorder&) = delete;
    FightRecorder& operator=(const FightRecorder&) = delete;

    // Contact callbacks (enter or stay) whose other side is another car's body.
    int carContacts = 0;
    // Those of them in which the contact changed the receiving car's velocity.
    int carContactImpulses = 0;
    // Hits with a push that reached a car's pushable.
    int pushes = 0;
    // Hits that took health from a car and came from bullets.
    int bulletHits = 0;
    // Hits a car's receivers accepted from the car's own attacks.
    int ownHits = 0;
    std::vector<Death> deaths;

    // Volleys fired by every car's weapon so far.
    int Shots() const;

private:
    struct Watched {
        engine::scene::Ref<cars::CharacterView> car;
        engine::scene::Ref<tools::CollisionSource> contacts;
        tools::Event<const engine::physics::Collision&>::Token enterToken = 0, stayToken = 0;
        tools::Event<const combat::Hit&>::Token hitToken = 0, pushToken = 0, deathToken = 0;
    };

    void Watch(cars::CharacterView& car);
    void OnContact(const cars::CharacterView& car, const engine::physics::Collision& collision);
    void OnHit(const cars::CharacterView& car, const combat::Hit& hit);
    void OnPush(const cars::CharacterView& car, const combat::Hit& hit);

    std::vector<Watched> watched_;
};

}  // namespace gb::battle::test
