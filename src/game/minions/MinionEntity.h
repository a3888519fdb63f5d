#pragma once
#include "game/combat/Entity.h"

namespace gb::minions {

// A minion's health. Besides dying of its wounds, a minion dies when it explodes on a victim.
class MinionEntity : public combat::Entity {
public:
    template <class V>
    static void Reflect(V& v) {
        combat::Entity::Reflect(v);
    }

    // Dies now with the empty hit; nothing when already dead.
    void Explode();
};

}  // namespace gb::minions
