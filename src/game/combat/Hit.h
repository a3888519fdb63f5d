#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "game/combat/DamageType.h"

namespace gb::combat {

class IHittable;

// One application of an attack to one receiver, made fresh for each receiver.
struct Hit {
    std::int32_t damage = 0;  // raw damage points
    float damageDebuf01 = 0;  // fraction of the damage that is removed, 0..1
    float impact = 0;         // push strength; 0 is no push
    DamageType damageType = DamageType::None;
    glm::vec3 direction{0};  // unit push direction in the ground plane
    glm::vec3 hitPoint{0};   // world point the push is applied at
    glm::vec3 velocity{0};   // the attacker's velocity, carried along
    // On whose behalf the attack was made (the attacking car's entity), or nullptr. Only ever
    // compared, never followed: a hit may outlive the object it names.
    const IHittable* owner = nullptr;

    // The damage left after the debuff, rounded to the nearest integer with halves to even.
    std::int32_t RealDamage() const;

    // A neutral hit with every field zero.
    static const Hit EmptyHit;
};

}  // namespace gb::combat
