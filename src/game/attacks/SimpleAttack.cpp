/*
 * Copies the stored values into a new hit; only point and direction come from the caller, so one
 * attack's hits differ in nothing else.
 */
#include "game/attacks/SimpleAttack.h"

namespace gb::attacks {

combat::Hit SimpleAttack::CreateHit(const glm::vec3& point, const glm::vec3& direction) const {
    combat::Hit hit;
    hit.damage = values_.damage;
    hit.damageDebuf01 = values_.damageDebuf01;
    hit.impact = values_.impact;
    hit.damageType = values_.damageType;
    hit.direction = direction;
    hit.hitPoint = point;
    hit.velocity = values_.velocity;
    hit.owner = values_.owner;
    return hit;
}

}  // namespace gb::attacks
