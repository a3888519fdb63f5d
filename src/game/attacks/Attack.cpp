/*
 * Builds one hit and uses that same object for both questions and the delivery, so the receiver
 * judges exactly what it takes.
 */
#include "game/attacks/Attack.h"

#include "game/combat/IHittable.h"

namespace gb::attacks {

bool Attack::Apply(combat::IHittable& hittable, const glm::vec3& point, const glm::vec3& direction) const {
    const combat::Hit hit = CreateHit(point, direction);
    const bool takes = hittable.CanTakeHit(hit);
    const bool interacts = hittable.CanInteract(hit);
    if (takes && interacts) hittable.TakeHit(hit);
    return interacts;
}

}  // namespace gb::attacks
