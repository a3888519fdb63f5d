#pragma once
#include <glm/vec3.hpp>

#include "game/combat/Hit.h"

namespace gb::combat {
class IHittable;
}

namespace gb::attacks {

// A snapshot of an attacker's damage values, applied receiver by receiver.
class Attack {
public:
    virtual ~Attack() = default;

    // A fresh hit for one receiver, pushing along `direction` at `point`.
    virtual combat::Hit CreateHit(const glm::vec3& point, const glm::vec3& direction) const = 0;

    // Asks the receiver whether it takes the hit and whether it interacts with it (always
    // both, in that order), delivers the hit only when both are yes, and returns whether it
    // interacts: a receiver that interacts but refuses (immune, recently hit) still counts.
    bool Apply(combat::IHittable& hittable, const glm::vec3& point, const glm::vec3& direction) const;
};

}  // namespace gb::attacks
