/*
 * Holds references that read as null once their body is destroyed, so no notice of destruction is
 * needed. Add and Remove both sweep out such dead entries, while the walk over the bodies only
 * steps past them.
 */
#include "game/arenabounds/CreaturesToHoldInBounds.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"

namespace gb::arena {

void CreaturesToHoldInBounds::Add(engine::physics::Rigidbody& body) {
    std::erase_if(creatures_, [](const auto& creature) { return !creature; });
    if (std::none_of(creatures_.begin(), creatures_.end(), [&](const auto& c) { return c.get() == &body; }))
        creatures_.emplace_back(&body);
}

void CreaturesToHoldInBounds::Remove(engine::physics::Rigidbody& body) {
    std::erase_if(creatures_, [&](const auto& creature) { return !creature || creature.get() == &body; });
}

// Built on ForEachCreature, so the list and the walk agree on order and on skipping dead entries.
std::vector<engine::physics::Rigidbody*> CreaturesToHoldInBounds::RegisteredCreatures() const {
    std::vector<engine::physics::Rigidbody*> bodies;
    ForEachCreature([&](engine::physics::Rigidbody& body) { bodies.push_back(&body); });
    return bodies;
}

}  // namespace gb::arena
