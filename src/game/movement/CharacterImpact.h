#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::engine::physics {
class Rigidbody;
}
namespace gb::attacks {
class Attacker;
class StandardAttackResolver;
}  // namespace gb::attacks
namespace gb::combat {
class Entity;
}

namespace gb::movement {

// The car's bumper: from its first frame on, every frame it strikes whatever its
// resolver's locator finds, carrying the car's velocity. After a strike that reached
// someone it rests timeCapBetweenAttacks seconds (and one frame) before the next. The
// damage and push are whatever its attacker is configured with; the owner is the car's
// entity (SetOwner), so the bumper never strikes its own car.
class CharacterImpact : public engine::scene::Behaviour {
public:
    engine::scene::Ref<attacks::Attacker> attacker;
    engine::scene::Ref<attacks::StandardAttackResolver> standardAttackResolver;
    engine::scene::Ref<engine::physics::Rigidbody> rb;
    float timeCapBetweenAttacks = 0.4f;  // seconds

    template <class V>
    static void Reflect(V& v) {
        v("attacker", &CharacterImpact::attacker);
        v("standardAttackResolver", &CharacterImpact::standardAttackResolver);
        v("rb", &CharacterImpact::rb);
        v("timeCapBetweenAttacks", &CharacterImpact::timeCapBetweenAttacks);
    }

    // Makes the bumper's attacks those of `owner`, keeping the damage and push they carry.
    void SetOwner(const combat::Entity* owner);

    void Start() override;

private:
    engine::scene::Routine Bump();
    // True when the strike reached a receiver that interacts.
    bool Strike();
};

}  // namespace gb::movement
