#pragma once
#include <vector>

#include "engine/scene/Ref.h"

namespace gb::engine::physics {
class Rigidbody;
}

namespace gb::arena {

// Bodies other than the cars that the arena's round bounds keep inside (the swarm's
// minions). A body destroyed without being removed simply drops out.
class CreaturesToHoldInBounds {
public:
    // Adding a body already held changes nothing.
    void Add(engine::physics::Rigidbody& body);
    // Removing a body not held changes nothing.
    void Remove(engine::physics::Rigidbody& body);
    // The held bodies that still exist, in the order they were added.
    std::vector<engine::physics::Rigidbody*> RegisteredCreatures() const;
    // Calls `visit` with each of them, in that order, gathering nothing: the bounds walk them
    // every step.
    template <class Visit>
    void ForEachCreature(Visit visit) const {
        for (const auto& creature : creatures_)
            if (auto* body = creature.get()) visit(*body);
    }

private:
    std::vector<engine::scene::Ref<engine::physics::Rigidbody>> creatures_;
};

}  // namespace gb::arena
