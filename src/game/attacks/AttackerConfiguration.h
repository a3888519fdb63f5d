#pragma once
#include <glm/vec3.hpp>

#include "game/combat/DamageType.h"

namespace gb::combat {
class Entity;
class IHittable;
}  // namespace gb::combat

namespace gb::attacks {

// The damage values an attacker is set up with: what a weapon or a damager hands to its
// attacker when it starts to strike.
struct AttackerConfiguration {
    int damage = 0;
    float damageDebuf01 = 0;
    float impact = 0;
    glm::vec3 velocity{0};
    combat::DamageType damageType = combat::DamageType::None;
    // On whose behalf the attacks are made; only compared, never followed.
    const combat::IHittable* owner = nullptr;

    AttackerConfiguration() = default;
    AttackerConfiguration(int damage, float damageDebuf01, float impact, glm::vec3 velocity,
                          combat::DamageType damageType, const combat::IHittable* owner);
    // Without a velocity (left zero), on behalf of an entity.
    AttackerConfiguration(int damage, float damageDebuf01, float impact, combat::DamageType damageType,
                          const combat::Entity* owner);
};

}  // namespace gb::attacks
