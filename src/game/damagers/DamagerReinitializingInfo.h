#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/damagers/IDamagerOwner.h"

namespace gb::damagers {

// What a damager is given each time it is taken from its pool.
struct DamagerReinitializingInfo {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    IDamagerOwner* CharacterView = nullptr;  // the releasing car
    int Damage = 0;
    float DamageDebuf01 = 0;
    int Impact = 0;
};

}  // namespace gb::damagers
