/*
 * Fills in the damage values; the shorter constructor delegates to the full one with a zero
 * velocity.
 */
#include "game/attacks/AttackerConfiguration.h"

#include "game/combat/Entity.h"

namespace gb::attacks {

AttackerConfiguration::AttackerConfiguration(int damage, float damageDebuf01, float impact, glm::vec3 velocity,
                                             combat::DamageType damageType, const combat::IHittable* owner)
    : damage(damage),
      damageDebuf01(damageDebuf01),
      impact(impact),
      velocity(velocity),
      damageType(damageType),
      owner(owner) {}

// Passing the owner on converts an Entity pointer to an IHittable pointer, which needs the
// complete Entity class and so its header.
AttackerConfiguration::AttackerConfiguration(int damage, float damageDebuf01, float impact,
                                             combat::DamageType damageType, const combat::Entity* owner)
    : AttackerConfiguration(damage, damageDebuf01, impact, glm::vec3(0), damageType, owner) {}

}  // namespace gb::attacks
