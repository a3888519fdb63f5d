/*
 * Runs a repeating contact attack: Start checks the parts and launches one routine, Bump, which
 * calls Strike and paces it.
 */
#include "game/movement/CharacterImpact.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/combat/Entity.h"

namespace gb::movement {

void CharacterImpact::SetOwner(const combat::Entity* owner) {
    if (!attacker) return;  // reported on the first frame
    // The owner changes in a copy of the whole configuration, so the other values go back as they
    // were.
    attacks::AttackerConfiguration values = attacker->Configuration();
    values.owner = owner;
    attacker->ApplyConfiguration(values);
}

void CharacterImpact::Start() {
    if (!attacker || !standardAttackResolver || !rb) {
        engine::core::Log::Error("CharacterImpact on " + gameObject().name() +
                                 " needs an attacker, a resolver and a rigid body to bump with");
        return;
    }
    StartRoutine(Bump());
}

engine::scene::Routine CharacterImpact::Bump() {
    while (true) {
        if (Strike()) co_await engine::scene::Seconds{timeCapBetweenAttacks};
        // Without this wait a strike that hits nobody would loop without yielding, and the frame
        // would never end.
        co_await engine::scene::NextFrame{};
    }
}

bool CharacterImpact::Strike() {
    // A part destroyed on its own leaves the car without a bumper from then on.
    if (!attacker || !standardAttackResolver || !rb) return false;
    // Set before Resolve, so that this strike carries the current velocity.
    attacker->ChangeVelocity(rb->velocity());
    return standardAttackResolver->Resolve().HasHits();
}

}  // namespace gb::movement
